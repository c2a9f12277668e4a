// SPDX-License-Identifier: GPL-3.0-or-later
// The front end's costs on the offscreen platform, each measured up to the
// end of the repaint it causes: a slide tick, a drag move, a window from its
// Show to fully painted, Play Again and Start Over from the click, and the
// same full screen on a 3840 x 2160 screen. Ticks come from the virtual
// clock, so only the work is timed, never a wait.
#include "bench/cases.h"
#include "core/activities/registry.h"
#include "core/menu/main_menu.h"
#include "core/session.h"
#include "core/windows.h"
#include "desktop/form_window.h"
#include "desktop/front_end.h"
#include "tests/fakes/recording_platform.h"
#include "tests/harness/harness.h"
#include "tests/harness/virtual_clock.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPaintEvent>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace tallowby {
namespace {

// Every paint of every widget, seen from outside the windows.
struct PaintWatch : QObject {
    std::map<const QObject*, QRegion> painted;
    int paints = 0;
    long long pixels = 0; // every paint's own, so a pixel painted twice counts twice
    bool eventFilter(QObject* target, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            const QRegion& region = static_cast<QPaintEvent*>(e)->region();
            painted[target] += region;
            ++paints;
            // A window's own paint event only hands the widget's picture on.
            if (target->isWidgetType())
                for (const QRect& r : region)
                    pixels += static_cast<long long>(r.width()) * r.height();
        }
        return false;
    }
};

// The whole game on screen, with a recording platform and virtual time.
struct Screens {
    testing::RecordingPlatform platform;
    testing::VirtualClock clock;
    Session session{platform, clock};
    Forms& forms = session.forms();
    std::unique_ptr<FrontEnd> frontEnd;
    PaintWatch watch;

    explicit Screens(bool fullScreen = false) {
        clock.attach(forms);
        frontEnd = std::make_unique<FrontEnd>(session);
        frontEnd->setFullScreen(fullScreen);
        qApp->installEventFilter(&watch);
        session.start();
        paintAll("main");
    }
    ~Screens() { qApp->removeEventFilter(&watch); }

    FormWindow& window(const std::string& name) { return *frontEnd->window(name); }

    // Runs the event loop until the window has been painted all over.
    void paintAll(const std::string& name) {
        for (;;) {
            if (FormWindow* w = frontEnd->window(name); w && watch.painted[w].contains(w->rect())) return;
            QApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    // Runs the event loop until one more paint has been handled.
    void paintNext() {
        const int before = watch.paints;
        while (watch.paints == before)
            QApplication::processEvents(QEventLoop::AllEvents);
    }
    // Windows that were unloaded are really gone.
    void tidy() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        watch.painted.clear();
    }

    // A click as FormWindow hands it to the engine, at the widget's centre.
    void click(const std::string& window, const std::string& widget) {
        const Form& f = *forms.find(window);
        const Rect r = f.widgets()[f.indexOf(widget)].rect;
        const float x = r.left + r.width / 2, y = r.top + r.height / 2;
        forms.pointerPress(window, kLeft, false, x, y);
        forms.pointerRelease(window, kLeft, false, x, y);
    }
};

// A bar's slide: 70 moves, and the 71st tick shows its window.
constexpr int kSlideTicks = 71;

// One tick of the menu's slide and its repaint; the 71st also opens the top
// bar's activity, which is closed again untimed.
void slideTicks(benchmark::State& state, Screens& s) {
    const Activity& top = activities().front();
    s.click(main_menu::kWindow, main_menu::barOf(top));
    for (auto _ : state) {
        s.clock.advance(kFastestTickMs);
        s.paintNext();
        if (s.forms.isLoaded(top.window)) {
            state.PauseTiming();
            s.forms.unload(top.window);
            s.tidy();
            s.click(main_menu::kWindow, main_menu::barOf(top));
            state.ResumeTiming();
        }
    }
}

void SlideTickRepainted(benchmark::State& state) {
    Screens s;
    slideTicks(state, s);
}
BENCHMARK(SlideTickRepainted);

// The same full screen: the menu scaled to the screen, the bar's old and new
// rectangles repainted at that scale.
void SlideTickRepaintedFullScreen(benchmark::State& state) {
    Screens s(true);
    state.SetLabel(std::to_string(s.window("main").width()) + "x" +
                   std::to_string(s.window("main").height()));
    slideTicks(state, s);
}
BENCHMARK(SlideTickRepaintedFullScreen)->MeasureProcessCPUTime();

// One pointer move with a picture held, up to the end of its repaint.
void DragMoveRepainted(benchmark::State& state, const std::string& window, const std::string& picture) {
    Screens s;
    s.forms.show(window);
    s.paintAll(window);
    const Form& f = *s.forms.find(window);
    const int index = f.indexOf(picture);
    const Rect home = f.widgets()[index].rect;
    const float x = home.left + home.width / 2, y = home.top + home.height / 2;
    s.forms.pointerPress(window, kLeft, false, x, y);
    float dx = 0;
    long long paintedPixels = 0, moves = 0;
    for (auto _ : state) {
        dx = dx > 3000 ? 0 : dx + 15;
        s.watch.painted.clear();
        s.forms.pointerMove(window, kLeft, false, x + dx, y + dx / 4);
        s.paintNext();
        for (const QRect& r : s.watch.painted[&s.window(window)])
            paintedPixels += static_cast<long long>(r.width()) * r.height();
        ++moves;
    }
    s.forms.pointerRelease(window, kLeft, false, x + dx, y + dx / 4);
    // Two rectangles of the picture's size at most: only what it left and where it went.
    state.counters["painted_px_per_move"] = static_cast<double>(paintedPixels) / static_cast<double>(moves);
    state.counters["picture_px"] = home.width / 15 * home.height / 15;
}

// An activity window from its Show to fully painted, its pictures decoded
// afresh as on every visit: they are let go when it unloads.
void ShowToPainted(benchmark::State& state) {
    const std::string name = activities()[static_cast<std::size_t>(state.range(0))].window;
    state.SetLabel(name);
    Screens s;
    for (auto _ : state) {
        s.forms.show(name);
        s.paintAll(name);
        state.PauseTiming();
        s.forms.unload(name);
        s.tidy();
        state.ResumeTiming();
    }
}
BENCHMARK(ShowToPainted)
    ->DenseRange(0, static_cast<int>(activities().size()) - 1)
    ->Unit(benchmark::kMillisecond);

// The same full screen: every picture of the window decoded in its sharp
// variant and drawn smoothly scaled, the labels' text drawn at the scale.
void ShowToPaintedFullScreen(benchmark::State& state) {
    const std::string name = activities()[static_cast<std::size_t>(state.range(0))].window;
    Screens s(true);
    for (auto _ : state) {
        s.forms.show(name);
        s.paintAll(name);
        state.PauseTiming();
        state.SetLabel(name + " " + std::to_string(s.window(name).width()) + "x" +
                       std::to_string(s.window(name).height()));
        s.forms.unload(name);
        s.tidy();
        state.ResumeTiming();
    }
}
BENCHMARK(ShowToPaintedFullScreen)
    ->DenseRange(0, static_cast<int>(activities().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime(); // Qt's painting and scaling use threads of their own

// An activity as a child opens it full screen: its bar slides, and the
// last tick shows the window, timed from that tick to the window painted
// all over. The slide before it is not timed; the pictures got ready on
// another thread meanwhile, which a real slide leaves a second for.
void SlideEndToPaintedFullScreen(benchmark::State& state) {
    const Activity& activity = activities()[static_cast<std::size_t>(state.range(0))];
    Screens s(true);
    state.SetLabel(std::string(activity.window) + " " + std::to_string(s.window("main").width()) + "x" +
                   std::to_string(s.window("main").height()));
    for (auto _ : state) {
        state.PauseTiming();
        s.click(main_menu::kWindow, main_menu::barOf(activity));
        for (int tick = 1; tick < kSlideTicks; ++tick) {
            s.clock.advance(kFastestTickMs);
            s.paintNext();
        }
        while (s.frontEnd->warmingUp())
            QApplication::processEvents(QEventLoop::AllEvents);
        state.ResumeTiming();
        s.clock.advance(kFastestTickMs);
        s.paintAll(activity.window);
        state.PauseTiming();
        s.forms.unload(activity.window);
        s.tidy();
        state.ResumeTiming();
    }
}
BENCHMARK(SlideEndToPaintedFullScreen)
    ->DenseRange(0, static_cast<int>(activities().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// F11 on the menu, from the key to the menu painted all over at its new
// size; on and off in turn.
void SwitchFullScreenRepainted(benchmark::State& state) {
    Screens s;
    long long pixels = 0, switches = 0;
    for (auto _ : state) {
        s.watch.painted.clear();
        const long long pixelsBefore = s.watch.pixels;
        s.frontEnd->toggleFullScreen();
        s.paintAll("main");
        // The menu painted all over once, and no more: on and off in turn,
        // (3840 x 2160 + 589 x 505) / 2 = 4.3 M pixels a switch.
        pixels += s.watch.pixels - pixelsBefore;
        ++switches;
    }
    state.counters["painted_px_per_switch"] = static_cast<double>(pixels) / static_cast<double>(switches);
}
BENCHMARK(SwitchFullScreenRepainted)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A button that loads its window afresh, from the click to the new window
// painted all over: Play Again after a check, Start Over.
void ClickToRepainted(benchmark::State& state, const testing::ReloadCase& c) {
    Screens s;
    s.forms.show(c.window);
    s.paintAll(c.window);
    for (auto _ : state) {
        state.PauseTiming();
        if (c.before) s.click(c.window, c.before);
        s.paintAll(c.window);
        s.tidy();
        state.ResumeTiming();
        s.click(c.window, c.button);
        s.paintAll(c.window);
    }
}

// Every activity's draggable picture, and each activity's reloading buttons
// from its cases beside its tests.
void registerPerActivity() {
    testing::Harness h;
    for (const Activity& a : activities())
        if (const std::string picture = testing::draggablePicture(h.app, h.app.form(a.window));
            !picture.empty())
            benchmark::RegisterBenchmark(("DragMoveRepainted/" + std::string(a.window)).c_str(),
                                         DragMoveRepainted, std::string(a.window), picture);
    for (const testing::ReloadCase& c : testing::reloadCases())
        benchmark::RegisterBenchmark(("ClickToRepainted/" + std::string(c.name)).c_str(), ClickToRepainted, c)
            ->Unit(benchmark::kMillisecond);
}

} // namespace
} // namespace tallowby

int main(int argc, char* argv[]) {
    // Offscreen unless told otherwise: CI has no display. Its one screen is
    // 3840 x 2160, the largest a classroom is likely to have.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryFile screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
        const QJsonObject screen{{"name", "uhd"},       {"x", 0},         {"y", 0},
                                 {"width", 3840},       {"height", 2160}, {"logicalDpi", 96},
                                 {"logicalBaseDpi", 96}};
        screens.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
        screens.flush();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toUtf8());
    }
    // The offscreen platform says on every Show that it cannot raise windows.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    tallowby::registerPerActivity();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
