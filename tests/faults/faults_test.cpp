// SPDX-License-Identifier: GPL-3.0-or-later
// Faults from outside the game, survived: broken or missing sound files,
// no sound server, no browser or one that fails or hangs, and the window
// manager closing a window in the middle of a drag or a slide. Each case
// plays the same game as a run without the fault and compares the whole
// state of every window after every step. Nothing may hang: the platform is
// destroyed at the end of each case, as at the end of the program.
//
// ctest runs this twice: without any sound server, and beside a private one
// (with_sound_server.sh), where the cue files really are loaded.
#include "core/activities/registry.h"
#include "core/catalogue.h"
#include "core/menu/about.h"
#include "core/menu/main_menu.h"
#include "core/session.h"
#include "core/windows.h"
#include "desktop/form_window.h"
#include "desktop/front_end.h"
#include "desktop/qt_platform.h"
#include "tests/fakes/recording_platform.h"
#include "tests/faults/plays.h"
#include "tests/harness/harness.h"
#include "tests/harness/virtual_clock.h"
#include "tests/qt/caught_output.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace tallowby {
namespace {

// The real platform, with its cue files taken from a folder of the test's.
class CuesFrom : public QtPlatform {
  public:
    explicit CuesFrom(QString dir) : dir_(std::move(dir)) {}
    std::string programDirectory() override { return dir_.toStdString(); }

  private:
    QString dir_;
};

// Everything the game holds: which windows are loaded and shown, in which
// order, and every widget's state.
std::string stateOf(const Forms& app) {
    std::ostringstream s;
    s << "ended " << app.ended() << "; front to back:";
    for (const auto& name : app.visibleFrontToBack())
        s << ' ' << name;
    for (const auto& name : app.loadedNames()) {
        const Form& f = *app.find(name);
        s << "\n" << name << " \"" << f.caption() << "\" visible " << f.visible();
        for (const WidgetState& w : f.widgets()) {
            s << "\n  " << w.def->name << ' ' << w.rect.left << ',' << w.rect.top << ' ' << w.rect.width
              << 'x' << w.rect.height << (w.visible ? " shown" : " hidden") << " \"" << w.text << '"';
            for (const auto& item : w.items)
                s << " [" << item << ']';
            if (w.def->kind == WidgetKind::Timer) s << (w.enabled ? " on" : " off");
        }
    }
    return s.str();
}

// The game with the program's windows on a virtual clock, and a child's
// hand that clicks and drags by widget name.
struct Game : testing::Hand {
    // With windows, the front end shows every window as the program does.
    explicit Game(Platform& platform, bool withWindows = false) : session(platform, clock) {
        clock.attach(forms);
        if (withWindows) frontEnd = std::make_unique<FrontEnd>(session);
        session.start();
    }
    FormWindow* window(const std::string& form) { return frontEnd->window(form); }
    Point pointOn(const std::string& form, const std::string& widget) {
        Form& f = forms.form(form);
        std::optional<Point> p = forms.reachablePoint(f, f.indexOf(widget));
        if (!p) throw std::logic_error(form + "." + widget + " cannot be reached");
        return *p;
    }
    void click(const std::string& form, const std::string& widget) override {
        Point p = pointOn(form, widget);
        forms.pointerPress(form, kLeft, false, p.x, p.y);
        forms.pointerRelease(form, kLeft, false, p.x, p.y);
    }
    void dragTo(const std::string& form, const std::string& widget, float left, float top) override {
        Point p = pointOn(form, widget);
        const Form& f = forms.form(form);
        const Rect r = f.widgets()[f.indexOf(widget)].rect;
        forms.pointerPress(form, kLeft, false, p.x, p.y);
        forms.pointerMove(form, kLeft, false, left + p.x - r.left, top + p.y - r.top);
        forms.pointerRelease(form, kLeft, false, left + p.x - r.left, top + p.y - r.top);
    }
    void openActivity(const std::string& window) override {
        click(main_menu::kWindow, testing::Harness::barOf(window));
        clock.advance(71 * kFastestTickMs);
    }
    Forms& app() override { return forms; }
    void advance(long long ms) override { clock.advance(ms); }
    void step() override { states.push_back(stateOf(forms)); }
    std::vector<std::string> states;

    testing::VirtualClock clock;
    Session session;
    Forms& forms = session.forms();
    std::unique_ptr<FrontEnd> frontEnd;
};

// A play that sounds every cue and opens every address: each activity's
// play (tests/faults/plays.h) in the registry's order, About's two links, EXIT.
std::vector<std::string> playEverything(Platform& platform) {
    Game g(platform);
    for (const Activity& a : activities())
        for (const testing::FaultsPlay& p : testing::faultsPlays())
            if (p.window == std::string(a.window)) p.play(g);
    g.click(main_menu::kWindow, main_menu::kAbout);
    g.click(about::kWindow, about::kMakerCredit);
    g.click(about::kWindow, about::kSoundCredit);
    g.step();
    g.click(about::kWindow, about::kClose);
    g.click(main_menu::kWindow, main_menu::kExit);
    g.step();
    return g.states;
}

std::vector<std::string> playEverythingFrom(const QString& cueDir) {
    auto platform = std::make_unique<CuesFrom>(cueDir);
    platform->preload(cue::kAll);
    std::vector<std::string> states = playEverything(*platform);
    platform.reset(); // a cue that never finishes loading would hang here
    return states;
}

void copyCues(const QString& to) {
    for (std::string_view file : cue::kAll) {
        const QString name = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
        QFile::copy(QStringLiteral(TALLOWBY_SOUNDS_DIR "/") + name, to + "/" + name);
    }
}

} // namespace

// Stands in for the system's browser as the toolkit's opener calls it.
class RecordingOpener : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class FaultsTest : public QObject {
    Q_OBJECT

    QTemporaryDir goodCues;
    std::vector<std::string> unharmed;
    QByteArray savedPath;
    QByteArray savedBrowser;

  private slots:
    void initTestCase() {
        testing::recordWhatIsPassedOn();
        const bool serverExpected = qEnvironmentVariable("TALLOWBY_TEST_SOUND") == "server";
        qInfo("%s", serverExpected ? "beside a sound server" : "without a sound server");
        QCOMPARE(!QMediaDevices::audioOutputs().isEmpty(), serverExpected);
        copyCues(goodCues.path());
        savedPath = qgetenv("PATH");
        savedBrowser = qgetenv("BROWSER"); // the test run's stand-in, which opens nothing
        unharmed = playEverythingFrom(goodCues.path());
        QCOMPARE(unharmed.back().substr(0, 7), std::string("ended 1"));
    }
    void init() { testing::passedOn.clear(); }
    void cleanup() {
        qputenv("PATH", savedPath);
        qputenv("BROWSER", savedBrowser);
    }

    void aBrokenCueFileChangesNothingAndHangsNothing_data() {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<QString>("fault");
        for (std::string_view file : cue::kAll)
            for (const char* fault :
                 {"missing", "empty", "cut in its header", "cut in its sound", "not a WAV"}) {
                const QString cue = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
                QTest::addRow("%s %s", qPrintable(cue), fault) << cue << QString(fault);
            }
    }
    void aBrokenCueFileChangesNothingAndHangsNothing() {
        QFETCH(QString, cue);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        copyCues(dir.path());
        QFile file(dir.path() + "/" + cue);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray whole = file.readAll();
        file.resize(0);
        if (fault == "missing") file.remove();
        if (fault == "cut in its header") file.write(whole.left(30));
        if (fault == "cut in its sound") file.write(whole.left(whole.size() / 2));
        if (fault == "not a WAV") file.write("This is a note, not a sound.\n");
        file.close();
        QVERIFY(!isWholeWave(dir.path() + "/" + cue));
        testing::CaughtOutput err({2});
        const std::vector<std::string> states = playEverythingFrom(dir.path());
        QCOMPARE(err.text(), QByteArray());
        QCOMPARE(testing::passedOn, QStringList());
        QCOMPARE(states, unharmed);
    }

    // The conditions the game meets on purpose pass in silence; anything
    // else, a real fault, still reaches the toolkit's handler, in every build.
    void onlyTheHandledConditionsAreSilenced() {
        qWarning("PulseAudioService: pa_context_connect() failed");
        qWarning("No audio device detected");
        qWarning("QPixmap::scaled: Pixmap is a null pixmap");
        qCritical("No audio device detected");
        QCOMPARE(testing::passedOn,
                 QStringList({"QPixmap::scaled: Pixmap is a null pixmap", "No audio device detected"}));
    }

    void theWholeCuesAreWhole() {
        for (std::string_view file : cue::kAll)
            QVERIFY(isWholeWave(goodCues.path() + "/" + QString::fromUtf8(file.data(), file.size())));
    }

    // Where none of the desktop's commands exists (Windows, macOS, a bare
    // Linux), the toolkit's own opener gets the address, without a word on
    // the terminal when it finds no browser either.
    void withoutABrowserCommandTheToolkitsOpenerGetsTheAddress() {
        QTemporaryDir bin;
        qputenv("PATH", bin.path().toUtf8());
        qunsetenv("BROWSER");
        testing::CaughtOutput err({2});
        QtPlatform real;
        real.openAddress("About", "sounds.tallowby.example");
        QCOMPARE(err.text(), QByteArray());
        QCOMPARE(testing::passedOn, QStringList());

        RecordingOpener opener;
        QDesktopServices::setUrlHandler("http", &opener, "open");
        QDesktopServices::setUrlHandler("https", &opener, "open");
        real.openAddress(main_menu::kWindow, "https://tallowby.example/");
        real.openAddress("About", "sounds.tallowby.example");
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(opener.opened,
                 QList<QUrl>({QUrl("https://tallowby.example/"), QUrl("http://sounds.tallowby.example")}));
    }

    void aMissingFailingOrHangingBrowserChangesNothingAndHoldsNothing_data() {
        QTest::addColumn<QString>("opener"); // the xdg-open on the PATH, "" for none
        QTest::newRow("no browser at all") << QString();
        QTest::newRow("xdg-open fails") << QString("echo 'no method to open' >&2; exit 3");
        QTest::newRow("xdg-open hangs") << QString("exec /bin/sleep 60");
    }
    void aMissingFailingOrHangingBrowserChangesNothingAndHoldsNothing() {
        QFETCH(QString, opener);
        QTemporaryDir bin;
        const QString calls = bin.path() + "/calls";
        if (!opener.isEmpty()) {
            QFile script(bin.path() + "/xdg-open");
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QString("#!/bin/sh\necho \"$$ $1\" >> '%1'\n%2\n").arg(calls, opener).toUtf8());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin.path().toUtf8());
        qunsetenv("BROWSER");
        testing::CaughtOutput err({2});
        const std::vector<std::string> states = playEverythingFrom(goodCues.path());
        QCOMPARE(states, unharmed);
        if (!opener.isEmpty()) {
            // All three addresses went to the opener, each in a process of its own.
            QTRY_COMPARE_WITH_TIMEOUT(readCalls(calls).size(), 3, 5000);
            for (const QString& line : readCalls(calls)) {
                const pid_t pid = line.section(' ', 0, 0).toInt();
                // The game played on to its end while a hanging opener still hangs.
                if (opener.contains("sleep")) QCOMPARE(::kill(pid, 0), 0);
                ::kill(pid, SIGTERM);
            }
        }
        QCOMPARE(err.text(), QByteArray());
        QCOMPARE(testing::passedOn, QStringList());
    }

    // The window manager's close box while a picture of an activity is held
    // and moving: afterwards the game is as if the window had been closed
    // with nothing held. The release comes over the menu, where the pointer
    // is then, and the child goes on: the activity again, the picture
    // dragged, About from the menu with real clicks.
    void closingAWindowDuringADragLeavesNothingHeld_data() {
        QTest::addColumn<QString>("window");
        testing::Harness h;
        for (const Activity& a : activities())
            if (!testing::draggablePicture(h.app, h.app.form(a.window)).empty())
                QTest::newRow(a.window) << a.window;
    }
    void closingAWindowDuringADragLeavesNothingHeld() {
        QFETCH(QString, window);
        const std::string name = window.toStdString();
        auto play = [&name](bool dragging) {
            testing::RecordingPlatform platform;
            Game g(platform, true);
            g.openActivity(name);
            const std::string picture = testing::draggablePicture(g.forms, g.forms.form(name));
            const Rect home = g.forms.form(name).widgets()[g.forms.form(name).indexOf(picture)].rect;
            FormWindow* board = g.window(name);
            if (dragging) {
                const QPoint at = pixelsOf(g.pointOn(name, picture));
                send(board, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
                send(board, QEvent::MouseMove, at + QPoint(40, 90), Qt::NoButton, Qt::LeftButton);
            }
            board->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (dragging)
                send(g.window(main_menu::kWindow), QEvent::MouseButtonRelease, QPoint(80, 80), Qt::LeftButton,
                     Qt::NoButton);
            g.openActivity(name);
            g.dragTo(name, picture, home.left + 600, home.top + 1350);
            realClick(g.window(main_menu::kWindow),
                      pixelsOf(g.pointOn(main_menu::kWindow, main_menu::kAbout)));
            return stateOf(g.forms);
        };
        const std::string closedMidDrag = play(true);
        QCOMPARE(closedMidDrag, play(false));
        QVERIFY(closedMidDrag.find("\nAbout ") != std::string::npos);
    }

    // The menu closed by the window manager while a bar slides, with and
    // without another window open: the slide is abandoned, its activity
    // never opens, and the state is that of closing the idle menu.
    void closingTheMenuDuringASlideOpensNothing_data() {
        QTest::addColumn<bool>("activityOpen");
        QTest::newRow("with an activity open") << true;
        QTest::newRow("the menu alone, so the program ends") << false;
    }
    void closingTheMenuDuringASlideOpensNothing() {
        QFETCH(bool, activityOpen);
        auto play = [activityOpen](bool sliding) {
            testing::RecordingPlatform platform;
            Game g(platform, true);
            if (activityOpen) g.openActivity(activities().front().window);
            if (sliding) {
                realClick(g.window(main_menu::kWindow),
                          pixelsOf(g.pointOn(main_menu::kWindow, main_menu::kThirdBar)));
                g.clock.advance(20 * kFastestTickMs);
            }
            g.window(main_menu::kWindow)->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            g.clock.advance(5000);
            return stateOf(g.forms) + "\ntimers running " + std::to_string(g.clock.runningCount());
        };
        const std::string closedMidSlide = play(true);
        QCOMPARE(closedMidSlide, play(false));
        QCOMPARE(closedMidSlide.substr(0, 7), std::string(activityOpen ? "ended 0" : "ended 1"));
    }

  private:
    static QPoint pixelsOf(Point twips) {
        return {static_cast<int>(twips.x) / 15, static_cast<int>(twips.y) / 15};
    }
    static void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                     Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void realClick(QWidget* w, QPoint at) {
        send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    static QStringList readCalls(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};

} // namespace tallowby

QTEST_MAIN(tallowby::FaultsTest)
#include "faults_test.moc"
