// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen and fingers on the offscreen platform: pointer positions at
// every scale mean the twips they mean windowed, the border reaches nothing
// but a drag goes on over it, the sharp pictures are chosen where they are
// finer, and a finger taps and carries as the mouse does. Run twice: on a
// plain screen and on one of pixel ratio 2, each with a screen of every size
// the cases need beside one another.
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
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tallowby {

namespace {

// The screens the cases go full screen on, in logical pixels.
constexpr QSize kScreens[] = {{800, 600},  {100, 50},    {200, 100},  {300, 100}, {300, 150},
                              {150, 75},   {400, 200},   {400, 300},  {500, 250}, {1000, 400},
                              {1024, 768}, {1920, 1080}, {3840, 2160}};

QPixmap solid(int w, int h, QColor colour) {
    QPixmap pm(w, h);
    pm.fill(colour);
    return pm;
}

int channelStep(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Where a full-screen shot of a form on its border shows a seam: at each
// edge of the form that meets the border, the share of the pixels along it
// where the border's first line steps sharply from the form's outermost
// one (a plain border beside a shaded edge, a line the form left
// unpainted), or where those two lines step together from the lines on
// either side of them (both left unpainted). content: the form's whole
// pixels, in the shot's.
struct Seam {
    const char* edge = "";
    double share = 0;
};
Seam worstSeam(const QImage& shot, const QRect& content) {
    constexpr int kStep = 16; // in any channel: more than the shades of a gradient
    Seam worst;
    const struct {
        const char* edge;
        bool vertical; // a column of pixels
        int inside;    // the form's line within its outermost one
        int form;      // its outermost line
        int outward;   // one line further out, past the edge
    } edges[] = {
        {"left", true, content.left() + 1, content.left(), -1},
        {"right", true, content.right() - 1, content.right(), 1},
        {"top", false, content.top() + 1, content.top(), -1},
        {"bottom", false, content.bottom() - 1, content.bottom(), 1},
    };
    for (const auto& e : edges) {
        const int lines = e.vertical ? shot.width() : shot.height();
        const int border = e.form + e.outward, beyond = std::clamp(border + e.outward, 0, lines - 1);
        if (border < 0 || border >= lines) continue;
        const int from = e.vertical ? content.top() : content.left();
        const int to = e.vertical ? content.bottom() : content.right();
        auto at = [&](int line, int i) { return e.vertical ? shot.pixel(line, i) : shot.pixel(i, line); };
        int seams = 0;
        for (int i = from; i <= to; ++i) {
            const QRgb form = at(e.form, i), next = at(border, i);
            if (channelStep(form, next) > kStep ||
                (channelStep(form, at(e.inside, i)) > kStep && channelStep(next, at(beyond, i)) > kStep))
                ++seams;
        }
        const double share = seams / double(to - from + 1);
        if (share > worst.share) worst = {e.edge, share};
    }
    return worst;
}

} // namespace

class FullScreenTest : public QObject, testing::QtGame {
    Q_OBJECT

    std::vector<std::string> log;
    QPointingDevice* finger = nullptr;

    FormDef board() {
        FormDef f = window("board", "Board", 3000, 1500); // 200 x 100 pixels
        f.widgets = {
            picture("token", 150, 150, 300, 300, "test.red"),  // 20 x 20 px at (10, 10)
            picture("bar", 0, 1200, 4800, 480, "main.Image3"), // a real picture, sharp variant and all
            picture("ground", 0, 0, 3000, 1500, "test.blue"),
        };
        auto record = [this](const char* what) {
            return [this, what](Forms&, const MouseArgs& m) {
                log.push_back(std::string(what) + " " + std::to_string(m.button) + " " +
                              std::to_string(int(m.x)) + "," + std::to_string(int(m.y)));
            };
        };
        f.onMouseDown("token", record("down"));
        f.onMouseMove("token", record("move"));
        f.onMouseUp("token", record("up"));
        f.onClick("token", [this](Forms&) { log.push_back("click"); });
        return f;
    }

    FormWindow* boardWindow() { return frontEnd->window("board"); }

    // Full screen on the screen of this size.
    FormWindow* fullScreen(FrontEnd& screens, const std::string& name, QSize size) {
        FormWindow* w = screens.window(name);
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->geometry().size() == size) w->setScreen(screen);
        screens.setFullScreen(true);
        QApplication::processEvents();
        return w;
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), boardWindow()->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(boardWindow(), &e);
    }
    void clickAt(QPoint at) {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    // A window shown after a bar's slide, with real pictures: a background
    // wider and taller than the form, and a bar on it.
    void defineComing() {
        FormDef coming = window("coming", "Coming", 8850, 7995); // 590 x 533 pixels
        coming.widgets = {
            picture("bar", 0, 1200, 4800, 480, "main.Image3"),
            picture("ground", 0, 0, 8865, 8010, "Sequence.Image1"),
        };
        forms->define(coming);
    }
    // Told that it comes, with the other thread's work taken in.
    void announce(const std::string& name) {
        forms->comingSoon(name);
        QVERIFY(!forms->isLoaded(name));
        QTRY_VERIFY(!frontEnd->warmingUp());
    }
    FormWindow* showAndPaint(const std::string& name) {
        forms->show(name);
        FormWindow* w = frontEnd->window(name);
        QApplication::processEvents();
        return w;
    }
  private slots:
    void initTestCase() { finger = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen); }
    // The test owns the device it made.
    void cleanupTestCase() { delete finger; }

    void init() {
        setUpGame([this](Forms& app) { app.define(board()); });
        frontEnd->pictures().insert("test.red", solid(20, 20, Qt::red));
        frontEnd->pictures().insert("test.blue", solid(200, 100, Qt::blue));
        forms->start("board");
        QVERIFY(QTest::qWaitForWindowExposed(boardWindow()));
        log.clear();
    }
    void cleanup() { tearDownGame(); }

    // F11 in any window switches them all; one loaded meanwhile opens full
    // screen; back windowed, every window has its size and place again.
    void f11SwitchesEveryWindowAndBackToTheirSizesAndPlaces() {
        forms->define(window("other", "Other", 1500, 900));
        forms->define(window("later", "Later", 4500, 3000));
        forms->show("other");
        FormWindow* board = boardWindow();
        FormWindow* other = frontEnd->window("other");
        const QRect boardPlace = board->geometry(), otherPlace = other->geometry();
        QTest::keyClick(other, Qt::Key_F11);
        const QRect screen = board->screen()->geometry();
        for (FormWindow* w : {board, other}) {
            QVERIFY(w->windowState() & Qt::WindowFullScreen);
            QCOMPARE(w->geometry(), screen);
        }
        forms->show("later");
        FormWindow* later = frontEnd->window("later");
        QVERIFY(later->windowState() & Qt::WindowFullScreen);
        QCOMPARE(later->geometry(), screen);

        QTest::keyClick(later, Qt::Key_F11);
        QApplication::processEvents();
        QCOMPARE(board->geometry(), boardPlace);
        QCOMPARE(other->geometry(), otherPlace);
        QCOMPARE(later->size(), QSize(300, 200));
        QCOMPARE(later->geometry().center(), screen.center()); // centred, as when first shown windowed
        for (FormWindow* w : {board, other, later}) {
            QVERIFY(!(w->windowState() & Qt::WindowFullScreen));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QCOMPARE(w->scale(), 1.0);
        }
    }

    void aPointerPositionMeansTheSameTwipsAtEveryScale_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPoint>("twips");
        QTest::newRow("half") << QSize(100, 50) << 0.5 << QPoint(10, 10) << QPoint(300, 300);
        QTest::newRow("one, border left and right")
            << QSize(300, 100) << 1.0 << QPoint(60, 10) << QPoint(150, 150);
        QTest::newRow("two") << QSize(400, 200) << 2.0 << QPoint(40, 40) << QPoint(300, 300);
        QTest::newRow("two, border above and below")
            << QSize(400, 300) << 2.0 << QPoint(40, 90) << QPoint(300, 300);
        QTest::newRow("two and a half") << QSize(500, 250) << 2.5 << QPoint(50, 50) << QPoint(300, 300);
        QTest::newRow("four, border left and right")
            << QSize(1000, 400) << 4.0 << QPoint(160, 60) << QPoint(225, 225);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 9.6 << QPoint(144, 204) << QPoint(225, 225);
    }
    void aPointerPositionMeansTheSameTwipsAtEveryScale() {
        QFETCH(QSize, screen);
        QFETCH(qreal, scale);
        QFETCH(QPoint, pixel);
        QFETCH(QPoint, twips);
        FormWindow* w = fullScreen(*frontEnd, "board", screen);
        QCOMPARE(w->size(), screen);
        QCOMPARE(w->scale(), scale);
        clickAt(pixel);
        // The token reports the pointer from its own corner at (150, 150).
        const std::string at = std::to_string(twips.x() - 150) + "," + std::to_string(twips.y() - 150);
        const std::vector<std::string> expected = {"down 1 " + at, "up 1 " + at, "click"};
        QCOMPARE(log, expected);
    }

    // Scale 4 at (100, 0): a border of 100 pixels left and right.
    void theBorderReachesNothingButADragGoesOnOverIt() {
        FormWindow* w = fullScreen(*frontEnd, "board", QSize(1000, 400));
        const QPoint token(160, 60), border(50, 60);
        // Pressed on the border, let go on the token: no press, no click.
        send(QEvent::MouseButtonPress, border, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, token, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, token, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(log, std::vector<std::string>{});
        // Pressed on the token and carried out over the border: its moves and
        // release still come, where they are.
        send(QEvent::MouseButtonPress, token, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, border, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, border, Qt::LeftButton, Qt::NoButton);
        const std::vector<std::string> expected = {"down 1 75,75", "move 1 -337,75", "up 1 -337,75"};
        QCOMPARE(log, expected);

        // The border wears the background's edge colour, and a picture moved
        // past the form's edge shows on it no more than past a window's.
        forms->form("board").picture("token").move(3000, 150);
        const QImage shot = w->grab().toImage();
        QCOMPARE(shot.pixelColor(50, 60), QColor(Qt::blue));
        QCOMPARE(shot.pixelColor(950, 60), QColor(Qt::blue));
        QCOMPARE(w->contentRect(), QRect(100, 0, 800, 400));
    }

    // Scale 2 at (0, 50): the token's 20 x 20 pixels at (10, 10) stand at
    // (20, 70) as 40 x 40, and the ring and the screen reader say so.
    void theRingAndTheScreenReadersRectanglesFollowTheScale() {
        FormWindow* w = fullScreen(*frontEnd, "board", QSize(400, 300));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(window->childCount(), 1);
        QCOMPARE(window->child(0)->rect(), QRect(w->mapToGlobal(QPoint(20, 70)), QSize(40, 40)));
        QTest::keyClick(w, Qt::Key_Tab);
        const QImage shot = w->grab().toImage();
        auto at = [&](int x, int y) {
            return shot.pixelColor((QPointF(x, y) * shot.devicePixelRatio()).toPoint());
        };
        QCOMPARE(at(13, 90), QColor(20, 24, 82)); // the dark band, 4 pixels wide
        QCOMPARE(at(17, 90), QColor(Qt::white));  // then the light one
        QCOMPARE(at(21, 90), QColor(Qt::red));    // and the token as it was
        QCOMPARE(at(9, 90), QColor(Qt::blue));
    }

    void theSharpPicturesAreChosenWhereTheyAreFiner_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("screen"); // empty: windowed
        QTest::addColumn<bool>("sharp");
        const struct {
            const char* name;
            qreal ratio;
            QSize screen;
            bool sharp;
        } rows[] = {
            {"plain screen, windowed", 1, {}, false},
            {"plain screen, full screen at scale 1", 1, {200, 100}, false},
            {"plain screen, scale 0.5", 1, {100, 50}, false},
            {"plain screen, scale 1.5", 1, {300, 150}, true},
            {"plain screen, scale 2", 1, {400, 200}, true},
            {"ratio 2, windowed", 2, {}, true},
            {"ratio 2, scale 0.5", 2, {100, 50}, false},
            {"ratio 2, scale 0.75", 2, {150, 75}, true},
        };
        // The screen's pixel ratio is the run's: only its rows apply.
        for (const auto& row : rows)
            if (row.ratio == qApp->devicePixelRatio())
                QTest::newRow(row.name) << row.ratio << row.screen << row.sharp;
    }
    void theSharpPicturesAreChosenWhereTheyAreFiner() {
        QFETCH(QSize, screen);
        QFETCH(bool, sharp);
        FormWindow* w = screen.isEmpty() ? boardWindow() : fullScreen(*frontEnd, "board", screen);
        frontEnd->pictures().keepOnly({});
        w->grab();
        QVERIFY(frontEnd->pictures().holds("main.Image3", sharp));
        QVERIFY(!frontEnd->pictures().holds("main.Image3", !sharp));
    }

    // At scale 2 on a plain screen every pixel of the sharp picture is drawn
    // as it is: nothing blurred, nothing blocky.
    void atScaleTwoTheSharpPictureIsDrawnPixelForPixel() {
        if (qApp->devicePixelRatio() != 1) QSKIP("a plain screen's case");
        FormWindow* w = fullScreen(*frontEnd, "board", QSize(400, 200));
        const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage sharp = QImage(":/pictures/2x/main.Image3.png").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!sharp.isNull());
        QCOMPARE(shot.copy(0, 160, 400, 40), sharp.copy(0, 0, 400, 40));
    }

    // Full screen, the window a slide ends in has its pictures decoded and
    // its background scaled while the bar slides; its Show paints those very
    // pictures, decoding nothing again, and looks as it would without them.
    void aComingWindowIsPaintedFromWhatWasMadeReadyForIt() {
        defineComing();
        FormWindow* board = fullScreen(*frontEnd, "board", QSize(800, 600));
        QCOMPARE(board->screen()->geometry().topLeft(), QPoint(0, 0)); // where new windows open
        PictureCache& pictures = frontEnd->pictures();
        QVERIFY(!pictures.holds("Sequence.Image1"));
        announce("coming");
        QVERIFY(pictures.holds("main.Image3", true));
        QVERIFY(pictures.holds("Sequence.Image1", true));
        QVERIFY(!pictures.holds("Sequence.Image1", false));
        const qint64 bar = pictures.pixmap("main.Image3", 2).cacheKey();
        const qint64 ground = pictures.pixmap("Sequence.Image1", 2).cacheKey();

        FormWindow* w = showAndPaint("coming");
        QVERIFY(w->backdrop());
        const QImage made = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(w->backdrop()); // made for this very size: kept for repaints
        QCOMPARE(pictures.pixmap("main.Image3", 2).cacheKey(), bar);
        QCOMPARE(pictures.pixmap("Sequence.Image1", 2).cacheKey(), ground);
        QCOMPARE(w->backdrop()->target, w->contentRect());

        // The same window shown with nothing made ahead: scaled as it paints.
        forms->unload("coming");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FormWindow* cold = showAndPaint("coming");
        QVERIFY(!cold->backdrop());
        const QImage painted = cold->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(made, painted); // the very same pixels
    }

    // It holds a whole screen of pixels: let go with full screen, whether
    // its window is shown already or still to come; windowed, nothing is
    // made ahead at all.
    void whatWasMadeReadyIsLetGoWithFullScreen() {
        defineComing();
        fullScreen(*frontEnd, "board", QSize(800, 600));
        announce("coming");
        FormWindow* w = showAndPaint("coming");
        QVERIFY(w->backdrop());
        QTest::keyClick(w, Qt::Key_F11);
        QVERIFY(!w->backdrop());
        QTest::keyClick(w, Qt::Key_F11);
        w->grab();
        QVERIFY(!w->backdrop()); // none is made while painting

        forms->unload("coming");
        announce("coming");
        frontEnd->setFullScreen(false);
        frontEnd->setFullScreen(true);
        QVERIFY(!showAndPaint("coming")->backdrop());

        forms->unload("coming");
        frontEnd->setFullScreen(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        frontEnd->pictures().keepOnly({});
        announce("coming");
        QVERIFY(!frontEnd->pictures().holds("Sequence.Image1"));
        QVERIFY(!showAndPaint("coming")->backdrop());
    }

    // Pictures decoded for a window on its way stay when another window
    // unloads meanwhile, and go once neither shows them.
    void picturesMadeReadyStayWhileTheirWindowIsComing() {
        defineComing();
        forms->define(window("other", "Other", 1500, 900));
        forms->show("other");
        fullScreen(*frontEnd, "board", QSize(800, 600));
        announce("coming");
        forms->unload("other");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        QVERIFY(frontEnd->pictures().holds("Sequence.Image1", true));
        showAndPaint("coming");
        forms->unload("coming");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        QVERIFY(!frontEnd->pictures().holds("Sequence.Image1"));
    }

    void aTapClicksOnceWindowedAndFullScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("windowed") << QSize() << QPoint(20, 20);
        QTest::newRow("full screen") << QSize(400, 300) << QPoint(40, 90);
    }
    void aTapClicksOnceWindowedAndFullScreen() {
        QFETCH(QSize, screen);
        QFETCH(QPoint, pixel);
        FormWindow* w = screen.isEmpty() ? boardWindow() : fullScreen(*frontEnd, "board", screen);
        QTest::touchEvent(w, finger).press(0, pixel);
        QTest::touchEvent(w, finger).release(0, pixel);
        // It arrives, presses and lifts: each once, with no mouse made up of it.
        const std::vector<std::string> expected = {"move 0 150,150", "down 1 150,150", "up 1 150,150",
                                                   "click"};
        QCOMPARE(log, expected);
    }

    void aSecondFingerIsIgnored() {
        FormWindow* w = boardWindow();
        QTest::touchEvent(w, finger).press(0, {15, 15});
        QTest::touchEvent(w, finger).stationary(0).press(1, {25, 25});
        QTest::touchEvent(w, finger).stationary(0).move(1, {22, 22});
        QTest::touchEvent(w, finger).stationary(0).release(1, {22, 22});
        QTest::touchEvent(w, finger).move(0, {16, 16});
        QTest::touchEvent(w, finger).release(0, {16, 16});
        const std::vector<std::string> expected = {"move 0 75,75", "down 1 75,75", "move 1 90,90",
                                                   "up 1 90,90", "click"};
        QCOMPARE(log, expected);
    }

    void aCancelledTouchLetsGoAsALiftWould() {
        FormWindow* w = boardWindow();
        QTest::touchEvent(w, finger).press(0, {20, 20});
        QTest::touchEvent(w, finger).move(0, {60, 60});
        QTouchEvent cancel(QEvent::TouchCancel, finger);
        QApplication::sendEvent(w, &cancel);
        const std::vector<std::string> expected = {"move 0 150,150", "down 1 150,150", "move 1 750,750",
                                                   "up 1 750,750"};
        QCOMPARE(log, expected);
        // The lift that the system may still send changes nothing.
        QTest::touchEvent(w, finger).release(0, {60, 60});
        QCOMPARE(log, expected);
    }

    // Every window of the game full screen on the usual screens: where the
    // form meets the border, no line of pixels that is neither the form's
    // picture nor the border going on from it. On a sharp screen 1920 x 1080
    // is 3840 x 2160 pixels already.
    void noSeamWhereTheFormMeetsTheBorder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("screen");
        testing::RecordingPlatform realPlatform;
        QtTimerClock realClock;
        Session session(realPlatform, realClock);
        for (QSize screen : {QSize(1920, 1080), QSize(3840, 2160)}) {
            if (screen.width() > 1920 && qApp->devicePixelRatio() > 1) continue;
            for (const FormDef* def : session.forms().definitions())
                QTest::newRow(QString("%1 %2 x %3")
                                  .arg(QString::fromStdString(def->name))
                                  .arg(screen.width())
                                  .arg(screen.height())
                                  .toUtf8())
                    << QString::fromStdString(def->name) << screen;
        }
    }
    void noSeamWhereTheFormMeetsTheBorder() {
        QFETCH(QString, name);
        QFETCH(QSize, screen);
        testing::ShippedGame shipped;
        Forms& game = shipped.forms();
        FrontEnd& screens = shipped.frontEnd();
        game.show(name.toStdString());
        FormWindow* w = fullScreen(screens, name.toStdString(), screen);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->size(), screen);
        // Painted over black, as a window's first paint lands on whatever
        // its backing store held: a pixel left unpainted stays black.
        const qreal ratio = w->devicePixelRatioF();
        QImage shot(screen * ratio, QImage::Format_RGB32);
        shot.setDevicePixelRatio(ratio);
        shot.fill(Qt::black);
        w->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRect content = w->contentRect();
        const Seam seam = worstSeam(shot, QRect(content.topLeft() * ratio, content.size() * ratio));
        QVERIFY2(seam.share < 0.05, qPrintable(QString("a seam at the form's %1 edge, %2 % of it")
                                                   .arg(seam.edge)
                                                   .arg(seam.share * 100, 0, 'f', 1)));
    }

    // A picture carried by a finger from its place to where it counts, on
    // each activity's real window (tests/qt/touch_cases.h), windowed and full
    // screen.
    void aFingerCarriesAPictureWhereItCounts_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("row");
        QVERIFY(!testing::touchCases().empty());
        for (int i = 0; i < int(testing::touchCases().size()); ++i) {
            const QByteArray name = testing::touchCases()[static_cast<std::size_t>(i)].window;
            QTest::newRow(name + " windowed") << QSize() << i;
            QTest::newRow(name + " full screen 1920 x 1080") << QSize(1920, 1080) << i;
            QTest::newRow(name + " full screen 1024 x 768") << QSize(1024, 768) << i;
        }
    }
    void aFingerCarriesAPictureWhereItCounts() {
        QFETCH(QSize, screen);
        QFETCH(int, row);
        const testing::TouchCase& c = testing::touchCases()[static_cast<std::size_t>(row)];
        testing::ShippedGame shipped;
        Forms& game = shipped.forms();
        FrontEnd& screens = shipped.frontEnd();
        game.show(c.window);
        FormWindow* w = screen.isEmpty() ? screens.window(c.window) : fullScreen(screens, c.window, screen);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const Form& f = *game.find(c.window);
        const QPointF from(c.fromX, c.fromY), to(c.toX, c.toY);
        auto pixel = [&](QPointF twips) {
            return (QPointF(w->contentRect().topLeft()) + twips / 15 * w->scale()).toPoint();
        };
        QTest::touchEvent(w, finger).press(0, pixel(from));
        for (int i = 1; i <= 8; ++i)
            QTest::touchEvent(w, finger).move(0, pixel(from + (to - from) * i / 8));
        QTest::touchEvent(w, finger).release(0, pixel(to));
        QCOMPARE(f.widgets()[f.indexOf(c.picture)].rect.left, c.leftAfter);
        QCOMPARE(f.widgets()[f.indexOf(c.field)].text, std::string(c.text));
        QVERIFY(game.faults().empty());
    }
};

} // namespace tallowby

int main(int argc, char* argv[]) {
    // Every screen the cases need, side by side, in device pixels: the run
    // on a sharp screen has QT_SCALE_FACTOR=2 set.
    const double factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                              : 1.0;
    QJsonArray screens;
    int x = 0;
    for (QSize size : tallowby::kScreens) {
        const int w = static_cast<int>(size.width() * factor), h = static_cast<int>(size.height() * factor);
        screens.append(QJsonObject{{"name", QString("screen%1").arg(screens.size())},
                                   {"x", x},
                                   {"y", 0},
                                   {"width", w},
                                   {"height", h},
                                   {"logicalDpi", 96},
                                   {"logicalBaseDpi", 96}});
        x += w;
    }
    QTemporaryFile config;
    if (!config.open()) return 2;
    config.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson());
    config.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toUtf8());
    QApplication application(argc, argv);
    tallowby::FullScreenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "full_screen_test.moc"
