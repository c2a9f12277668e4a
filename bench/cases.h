// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks measure in an activity beyond what the registry tells:
// a button that loads its window afresh (Play Again, Start Over) with what
// is clicked before it, and a whole round played through the engine. Each
// activity lists its own beside its tests (tests/activities/<name>/
// bench_cases.cpp), added here when the program starts; the benchmarks
// register them in main.
#pragma once

#include "core/forms/forms.h"
#include "tests/harness/harness.h"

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

} // namespace tallowby::testing
