// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks measure in an activity beyond what the registry tells:
// a button that loads its window afresh (Play Again, Start Over) with what
// is clicked before it, and a whole round played through the engine. Each
// activity lists its own beside its tests (tests/activities/<name>/
// bench_cases.cpp), added here when the program starts; the benchmarks
// register them in main.
#pragma once

#include "app/forms/forms.h"

#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

namespace tallowby::testing {

struct ReloadCase {
    const char* name; // of the benchmark: what the child does
    const char* window;
    const char* before; // clicked first, untimed; nullptr for nothing
    const char* button;
};

struct RoundCase {
    const char* name;
    void (*play)(benchmark::State&);
};

inline std::vector<ReloadCase>& reloadCases() {
    static std::vector<ReloadCase> cases;
    return cases;
}
inline std::vector<RoundCase>& roundCases() {
    static std::vector<RoundCase> cases;
    return cases;
}

// A static object of this type adds an activity's cases before main.
struct AddBenchCases {
    AddBenchCases(std::span<const ReloadCase> reloads, std::span<const RoundCase> rounds) {
        reloadCases().insert(reloadCases().end(), reloads.begin(), reloads.end());
        roundCases().insert(roundCases().end(), rounds.begin(), rounds.end());
    }
};

// A picture in view that a press at its centre picks up, to drag: the one
// furthest left, so that a drag of up to 3000 twips to the right stays on
// the window. Empty when the window has none.
inline std::string draggablePicture(const Forms& app, const Form& f) {
    std::string picture;
    float left = 0;
    for (int i = 0; i < static_cast<int>(f.widgets().size()); ++i) {
        const WidgetState& w = f.widgets()[static_cast<std::size_t>(i)];
        const float x = w.rect.left + w.rect.width / 2, y = w.rect.top + w.rect.height / 2;
        if (f.showsWidget(i) && w.def->mouseDown && app.hitTest(f, x, y) == i &&
            (picture.empty() || w.rect.left < left)) {
            picture = w.def->name;
            left = w.rect.left;
        }
    }
    return picture;
}

} // namespace tallowby::testing
