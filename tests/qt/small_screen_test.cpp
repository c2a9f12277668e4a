// SPDX-License-Identifier: GPL-3.0-or-later
// Windows on a screen too small for them: a school netbook's 1024 x 600, or
// QT_SCALE_FACTOR=2 on 1280 x 1024 (TALLOWBY_TEST_SCREEN gives the device
// pixels, the factor the rest). Each window opens scaled down so that it and
// its frame fit the screen's available area, is drawn as full screen draws
// it, and a click, a drag, a finger, the focus ring and the screen reader's
// rectangles mean at its scaled places what they mean at its own size.
#include "core/activities/matching/matching.h"
#include "core/activities/ordering/ordering.h"
#include "core/activities/picking/picking.h"
#include "core/activities/sequence/sequence.h"
#include "core/menu/about.h"
#include "core/menu/main_menu.h"
#include "core/session.h"
#include "core/windows.h"
#include "desktop/form_window.h"
#include "desktop/front_end.h"
#include "desktop/qt_timer_clock.h"
#include "tests/fakes/recording_platform.h"
#include "tests/qt/qt_game.h"
#include "tests/qt/touch_cases.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPointingDevice>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <cstdlib>

namespace tallowby {

namespace {

QScreen* smallScreen() {
    return QGuiApplication::primaryScreen();
}

QPixmap solid(int w, int h, QColor colour) {
    QPixmap pm(w, h);
    pm.fill(colour);
    return pm;
}

// The window's pixel where a twip of its form is drawn, windowed.
QPoint drawnAt(const FormWindow* w, QPointF twips) {
    return (twips / 15 * w->scale()).toPoint();
}

// The mean difference of two images of the same size, per channel (0-255).
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// What a click on a window's widget does.
enum class Does { Closes, Opens };
struct ClickCase {
    const char* window;
    const char* widget;
    Does does;
    const char* opened = nullptr; // the window it opens
};
// One widget of the menu, About and each activity, clicked at its scaled place.
const ClickCase kClicks[] = {
    {main_menu::kWindow, main_menu::kAbout, Does::Opens, about::kWindow},
    {about::kWindow, about::kClose, Does::Closes},
    {matching::kWindow, matching::kBackToMenu, Does::Closes},
    {ordering::kWindow, ordering::kBackToMenu, Does::Closes},
    {sequence::kWindow, sequence::kBackToMenu, Does::Closes},
    {picking::kWindow, picking::kBackToMenu, Does::Closes},
};

} // namespace

class SmallScreenTest : public QObject, testing::QtGame {
    Q_OBJECT

    std::vector<std::string> log;
    QPointingDevice* finger = nullptr;

    // Larger than either small screen: scaled on both. Four tokens at its
    // corners, 20 x 20 pixels each, that say where the pointer reached them.
    static constexpr int kBoard = 900;
    FormDef board() {
        FormDef f = window("board", "Board", kBoard * 15, kBoard * 15);
        const float far = (kBoard - 30) * 15;
        f.widgets = {
            picture("nw", 150, 150, 300, 300, "test.red"),
            picture("ne", far, 150, 300, 300, "test.red"),
            picture("sw", 150, far, 300, 300, "test.red"),
            picture("se", far, far, 300, 300, "test.red"),
            picture("ground", 0, 0, kBoard * 15, kBoard * 15, "test.blue"),
        };
        for (const char* token : {"nw", "ne", "sw", "se"}) {
            auto record = [this, token](const char* what) {
                return [this, token, what](Forms&, const MouseArgs& m) {
                    log.push_back(std::string(what) + " " + token + " " + std::to_string(std::lround(m.x)) +
                                  "," + std::to_string(std::lround(m.y)));
                };
            };
            f.onMouseDown(token, record("down"));
            f.onMouseUp(token, record("up"));
            f.onClick(token, [this, token](Forms&) { log.push_back(std::string("click ") + token); });
        }
        return f;
    }
    FormWindow* boardWindow() { return frontEnd->window("board"); }
    // A token's corner in twips.
    static QPointF corner(const std::string& token) {
        const float far = (kBoard - 30) * 15;
        return {token[1] == 'w' ? 150.0 : far, token[0] == 'n' ? 150.0 : far};
    }

    FormWindow* open(Forms& game, FrontEnd& screens, const std::string& name) {
        game.show(name);
        FormWindow* w = screens.window(name);
        if (!w || !QTest::qWaitForWindowExposed(w)) return nullptr;
        QApplication::processEvents();
        return w;
    }

  private slots:
    void initTestCase() {
        finger = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        QVERIFY(smallScreen());
    }
    void cleanupTestCase() { delete finger; }

    void init() {
        setUpGame([this](Forms& app) { app.define(board()); });
        frontEnd->pictures().insert("test.red", solid(20, 20, Qt::red));
        frontEnd->pictures().insert("test.blue", solid(kBoard, kBoard, Qt::blue));
        forms->start("board");
        QVERIFY(QTest::qWaitForWindowExposed(boardWindow()));
        QApplication::processEvents();
        log.clear();
    }
    void cleanup() { tearDownGame(); }

    // Every window of the game: it and its frame inside the available area,
    // at its own size where that fits, else at the largest scale that does;
    // drawn scaled smoothly, the whole of it, as it looks at its own size.
    void everyWindowFitsTheAvailableArea_data() {
        QTest::addColumn<QString>("name");
        testing::RecordingPlatform platform;
        QtTimerClock clock;
        Session session(platform, clock);
        for (const FormDef* def : session.forms().definitions())
            QTest::newRow(def->name.c_str()) << QString::fromStdString(def->name);
    }
    void everyWindowFitsTheAvailableArea() {
        QFETCH(QString, name);
        testing::ShippedGame shipped;
        Forms& game = shipped.forms();
        FrontEnd& screens = shipped.frontEnd();
        FormWindow* w = open(game, screens, name.toStdString());
        QVERIFY(w);
        const FormDef& def = *game.definition(name.toStdString());
        const QSize own(def.width / 15, def.height / 15);
        const QRect area = smallScreen()->availableGeometry();
        QCOMPARE(w->screen(), smallScreen());
        QVERIFY2(area.contains(w->frameGeometry()),
                 qPrintable(QString("frame %1,%2 %3x%4 outside the area %5x%6")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
        const QMargins frame = w->windowHandle()->frameMargins();
        if (area.size().shrunkBy(frame).expandedTo(own) == area.size().shrunkBy(frame)) {
            QCOMPARE(w->scale(), 1.0);
            QCOMPARE(w->size(), own);
        } else {
            QVERIFY(w->scale() < 1.0);
            QVERIFY(std::abs(w->width() - own.width() * w->scale()) < 1);
            QVERIFY(std::abs(w->height() - own.height() * w->scale()) < 1);
            // The largest that fits: it fills the area's width or height.
            const QRect outer = w->frameGeometry();
            QVERIFY(outer.width() >= area.width() - 1 || outer.height() >= area.height() - 1);
        }
        const QImage small = w->grab().toImage();

        // The same form painted at its own size, by the same painter.
        const qreal ratio = small.devicePixelRatio();
        QImage large(own * ratio, QImage::Format_RGB32);
        large.setDevicePixelRatio(ratio);
        Viewport view(own);
        view.layOut(false, own);
        const Form* form = game.find(name.toStdString());
        FormPainter painter(screens.pictures(), form, view, shipped.game());
        QPainter p(&large);
        painter.paint(p, QRegion(QRect(QPoint(), own)), w->palette(), ratio);
        p.end();
        const QImage shrunk = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double differs = meanDifference(small, shrunk);
        QVERIFY2(differs < 6, qPrintable(QString("differs by %1 on average").arg(differs)));
        QVERIFY(game.faults().empty());
    }

    // A click at a widget's scaled place does what that widget does.
    void aClickAtAWidgetsScaledPlaceReachesIt_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kClicks)); ++i)
            QTest::newRow((std::string(kClicks[i].window) + " " + kClicks[i].widget).c_str()) << i;
    }
    void aClickAtAWidgetsScaledPlaceReachesIt() {
        QFETCH(int, row);
        const ClickCase& c = kClicks[row];
        testing::ShippedGame shipped;
        Forms& game = shipped.forms();
        FrontEnd& screens = shipped.frontEnd();
        FormWindow* w = open(game, screens, c.window);
        QVERIFY(w);
        const Form& f = *game.find(c.window);
        const std::optional<Point> at = game.reachablePoint(f, f.indexOf(c.widget));
        QVERIFY(at);
        QTest::mouseClick(w, Qt::LeftButton, {}, drawnAt(w, QPointF(at->x, at->y)));
        if (c.does == Does::Closes) {
            QVERIFY(!game.isLoaded(c.window));
        } else {
            const std::vector<std::string> front = game.visibleFrontToBack();
            QVERIFY(!front.empty());
            QCOMPARE(front.front(), std::string(c.opened));
        }
        QVERIFY(game.faults().empty());
    }

    // Each corner's token, clicked at its middle as drawn: the engine hears
    // the twips of its middle, whatever the scale (to within the twips of
    // one pixel at that scale).
    void everyCornerMeansItsOwnTwips_data() {
        QTest::addColumn<QString>("token");
        for (const char* token : {"nw", "ne", "sw", "se"})
            QTest::newRow(token) << QString(token);
    }
    void everyCornerMeansItsOwnTwips() {
        QFETCH(QString, token);
        FormWindow* w = boardWindow();
        QVERIFY(w->scale() < 1.0);
        QVERIFY(smallScreen()->availableGeometry().contains(w->frameGeometry()));
        const QPointF middle = corner(token.toStdString()) + QPointF(150, 150);
        QTest::mouseClick(w, Qt::LeftButton, {}, drawnAt(w, middle));
        QCOMPARE(log.size(), std::size_t{3});
        QCOMPARE(log[2], "click " + token.toStdString());
        int x = 0, y = 0;
        QCOMPARE(std::sscanf(log[0].c_str(), "down %*s %d,%d", &x, &y), 2);
        const double onePixel = 15 / w->scale();
        QVERIFY2(std::abs(x - 150) <= onePixel && std::abs(y - 150) <= onePixel, log[0].c_str());
    }

    // Carried from one corner's token to the middle of the form: the
    // release lands where it was let go, in the form's twips.
    void aDragEndsWhereItWasLetGo() {
        FormWindow* w = boardWindow();
        const QPoint from = drawnAt(w, QPointF(300, 300)), to = drawnAt(w, QPointF(6750, 6750));
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(w, from + (to - from) * i / 8);
        QTest::mouseRelease(w, Qt::LeftButton, {}, to);
        QCOMPARE(log.size(), std::size_t{2});
        int x = 0, y = 0;
        QCOMPARE(std::sscanf(log[1].c_str(), "up nw %d,%d", &x, &y), 2);
        const double onePixel = 15 / w->scale();
        QVERIFY2(std::abs(x - 6600) <= onePixel && std::abs(y - 6600) <= onePixel, log[1].c_str());
    }

    void aFingerTapsAtTheScaledPlace() {
        FormWindow* w = boardWindow();
        const QPoint at = drawnAt(w, corner("se") + QPointF(150, 150));
        QTest::touchEvent(w, finger).press(0, at);
        QTest::touchEvent(w, finger).release(0, at);
        QVERIFY(!log.empty());
        QCOMPARE(log.back(), std::string("click se"));
    }

    // The focus ring stands round the token as drawn, and the screen
    // reader is told the token's rectangle as drawn.
    void theRingAndTheScreenReadersRectanglesAreScaled() {
        FormWindow* w = boardWindow();
        const qreal s = w->scale();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(window->childCount(), 4);
        const QRect nw = QRectF(10 * s, 10 * s, 20 * s, 20 * s).toAlignedRect();
        QCOMPARE(window->child(0)->rect(), QRect(w->mapToGlobal(nw.topLeft()), nw.size()));

        const QImage before = w->grab().toImage();
        QTest::keyClick(w, Qt::Key_Tab);
        const QImage ringed = w->grab().toImage();
        // Changed only within the ring's 4 pixels round the token, scaled.
        const QRect ring = QRectF(6 * s, 6 * s, 28 * s, 28 * s).toAlignedRect().adjusted(-1, -1, 1, 1);
        const qreal ratio = ringed.devicePixelRatio();
        bool changed = false;
        for (int y = 0; y < ringed.height(); ++y)
            for (int x = 0; x < ringed.width(); ++x)
                if (ringed.pixel(x, y) != before.pixel(x, y)) {
                    QVERIFY2(ring.contains((QPointF(x, y) / ratio).toPoint()),
                             qPrintable(QString("changed at %1,%2").arg(x).arg(y)));
                    changed = true;
                }
        QVERIFY(changed);
        // The token itself is as it was.
        const QPoint middle = (QPointF(20 * s, 20 * s) * ratio).toPoint();
        QCOMPARE(ringed.pixelColor(middle), QColor(Qt::red));
    }

    // Full screen and back: the window returns at its scaled size and place.
    void fullScreenAndBackReturnsToTheScaledSize() {
        FormWindow* w = boardWindow();
        const QRect place = w->geometry();
        const qreal scale = w->scale();
        frontEnd->setFullScreen(true);
        QApplication::processEvents();
        QCOMPARE(w->geometry(), smallScreen()->geometry());
        frontEnd->setFullScreen(false);
        QApplication::processEvents();
        QCOMPARE(w->geometry(), place);
        QCOMPARE(w->scale(), scale);
        QCOMPARE(w->minimumSize(), w->maximumSize());
    }

    // A picture carried by a finger on each activity's real window
    // (tests/qt/touch_cases.h), at the scale the small screen gives it.
    void aFingerCarriesAPictureWhereItCounts_data() {
        QTest::addColumn<int>("row");
        QVERIFY(!testing::touchCases().empty());
        for (int i = 0; i < int(testing::touchCases().size()); ++i)
            QTest::newRow(testing::touchCases()[static_cast<std::size_t>(i)].window) << i;
    }
    void aFingerCarriesAPictureWhereItCounts() {
        QFETCH(int, row);
        const testing::TouchCase& c = testing::touchCases()[static_cast<std::size_t>(row)];
        testing::ShippedGame shipped;
        Forms& game = shipped.forms();
        FrontEnd& screens = shipped.frontEnd();
        FormWindow* w = open(game, screens, c.window);
        QVERIFY(w);
        const Form& f = *game.find(c.window);
        const QPointF from(c.fromX, c.fromY), to(c.toX, c.toY);
        QTest::touchEvent(w, finger).press(0, drawnAt(w, from));
        for (int i = 1; i <= 8; ++i)
            QTest::touchEvent(w, finger).move(0, drawnAt(w, from + (to - from) * i / 8));
        QTest::touchEvent(w, finger).release(0, drawnAt(w, to));
        QCOMPARE(f.widgets()[f.indexOf(c.picture)].rect.left, c.leftAfter);
        QCOMPARE(f.widgets()[f.indexOf(c.field)].text, std::string(c.text));
        QVERIFY(game.faults().empty());
    }
};

} // namespace tallowby

int main(int argc, char* argv[]) {
    // The small screen, in device pixels.
    const QStringList small = qEnvironmentVariable("TALLOWBY_TEST_SCREEN", "1024x600").split('x');
    if (small.size() != 2) return 2;
    const int w = small[0].toInt(), h = small[1].toInt();
    auto screen = [](const char* name, int x, int width, int height) {
        return QJsonObject{{"name", name},        {"x", x},           {"y", 0},
                           {"width", width},      {"height", height}, {"logicalDpi", 96},
                           {"logicalBaseDpi", 96}};
    };
    const QJsonArray screens{screen("small", 0, w, h)};
    QTemporaryFile config;
    if (!config.open()) return 2;
    config.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson());
    config.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toUtf8());
    QApplication application(argc, argv);
    tallowby::SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "small_screen_test.moc"
