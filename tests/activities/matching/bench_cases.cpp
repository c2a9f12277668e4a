// SPDX-License-Identifier: GPL-3.0-or-later
// Number Matching in the engine's benchmarks (bench/engine_bench.cpp).
#include "bench/cases.h"
#include "core/activities/matching/level_end.h"
#include "core/activities/matching/matching.h"
#include "tests/harness/harness.h"

namespace tallowby::testing {
namespace {

// The numeral shown: the one tile at the question place.
int shownNumeral(Form& game) {
    for (int n = 1; n <= 5; ++n) {
        Picture big = game.picture("big" + std::to_string(n));
        if (big.visible() && big.left() == 3800 && big.top() == 1320) return n;
    }
    return 1;
}

// Open Number Matching, answer all five right, back to the menu.
void NumberMatchingRound(benchmark::State& state) {
    using matching::kWindow;
    Harness h;
    for (auto _ : state) {
        h.app.show(kWindow);
        for (int question = 0; question < 5; ++question)
            h.click(kWindow, "dot" + std::to_string(shownNumeral(h.form(kWindow))));
        if (!h.visible(level_end::kWindow))
            return state.SkipWithError("the round did not end in the level-end window");
        h.click(level_end::kWindow, level_end::kBackToMenu);
    }
}

constexpr RoundCase kRounds[] = {{"NumberMatchingRound", NumberMatchingRound}};
const AddBenchCases kAdded({}, kRounds);

} // namespace
} // namespace tallowby::testing
