// SPDX-License-Identifier: GPL-3.0-or-later
// The engine alone, headless, in what the child makes it do most: slide
// ticks, drag moves, hovering, loading windows, a whole round, Play Again
// and Start Over. All of it must stay far below the 15 ms tick period; the
// front end's share is in front_end_bench.cpp. The activities come from the
// registry; what is particular to one (its round, its reloading buttons)
// from its cases beside its tests (bench/cases.h).
#include "bench/cases.h"
#include "core/activities/registry.h"
#include "core/menu/about.h"
#include "core/menu/main_menu.h"
#include "tests/harness/harness.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tallowby::testing {
namespace {

// One tick of the menu's slide; the 71st also opens the top bar's activity.
void SlideTick(benchmark::State& state) {
    const Activity& top = activities().front();
    Harness h;
    h.click(main_menu::kWindow, main_menu::barOf(top));
    for (auto _ : state) {
        h.advance(kFastestTickMs);
        if (h.loaded(top.window)) {
            state.PauseTiming();
            h.app.unload(top.window);
            h.click(main_menu::kWindow, main_menu::barOf(top));
            state.ResumeTiming();
        }
    }
}
BENCHMARK(SlideTick);

// One pointer move with a picture held: its MouseMove handler moves it.
void DragMove(benchmark::State& state, const std::string& window, const std::string& picture) {
    Harness h;
    h.app.show(window);
    auto [x, y] = h.reachablePoint(window, picture);
    h.press(window, x, y);
    float dx = 0;
    for (auto _ : state) {
        dx = dx > 3000 ? 0 : dx + 15;
        h.move(window, x + dx, y + dx / 4);
    }
    h.release(window, x, y);
}

// The pointer crossing the busiest board (the most widgets in view) with no
// button held: a hit test through every widget on each move.
void Hover(benchmark::State& state, const std::string& window) {
    state.SetLabel(window);
    Harness h;
    h.app.show(window);
    const Form& f = h.form(window);
    float x = 0;
    for (auto _ : state) {
        x = x + 15 >= f.width() ? 0 : x + 15;
        h.move(window, x, x * f.height() / f.width(), 0);
    }
}

// The menu, then each activity's window.
std::string windowNumber(std::int64_t i) {
    return i == 0 ? std::string(main_menu::kWindow) : activities()[static_cast<std::size_t>(i - 1)].window;
}

// Loading a window from its table and running its Form_Load, then unloading it.
void LoadAndUnload(benchmark::State& state) {
    const std::string name = windowNumber(state.range(0));
    state.SetLabel(name);
    Harness h;
    h.app.show(about::kWindow); // keeps the program alive while the menu reloads
    for (auto _ : state) {
        h.app.unload(name);
        h.app.show(name);
    }
}
BENCHMARK(LoadAndUnload)->DenseRange(0, static_cast<int>(activities().size()));

// A button that loads its window afresh: Play Again after a check, Start Over.
void Reload(benchmark::State& state, const ReloadCase& c) {
    Harness h;
    h.app.show(c.window);
    for (auto _ : state) {
        state.PauseTiming();
        if (c.before) h.click(c.window, c.before);
        state.ResumeTiming();
        h.click(c.window, c.button);
    }
}

// Every activity's draggable picture, the busiest window, and each
// activity's own cases.
void registerPerActivity() {
    Harness h;
    std::string busiest;
    std::size_t most = 0;
    for (const Activity& a : activities()) {
        const Form& f = h.app.form(a.window);
        if (const std::string picture = draggablePicture(h.app, f); !picture.empty())
            benchmark::RegisterBenchmark(("DragMove/" + std::string(a.window)).c_str(), DragMove, a.window,
                                         picture);
        std::size_t inView = 0;
        for (int i = 0; i < static_cast<int>(f.widgets().size()); ++i)
            inView += f.showsWidget(i);
        if (inView > most) {
            most = inView;
            busiest = a.window;
        }
    }
    benchmark::RegisterBenchmark("Hover", Hover, busiest);
    for (const RoundCase& c : roundCases())
        benchmark::RegisterBenchmark(c.name, c.play);
    for (const ReloadCase& c : reloadCases())
        benchmark::RegisterBenchmark(("Reload/" + std::string(c.name)).c_str(), Reload, c);
}

} // namespace
} // namespace tallowby::testing

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    tallowby::testing::registerPerActivity();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
