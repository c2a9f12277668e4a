// SPDX-License-Identifier: GPL-3.0-or-later
// Number Matching in the faults test's play (tests/faults/plays.h): a whole
// round, every answer right, back to the menu.
#include "core/activities/matching/level_end.h"
#include "core/activities/matching/matching.h"
#include "tests/faults/plays.h"

namespace tallowby::testing {
namespace {

using matching::kWindow;

void play(Hand& g) {
    g.openActivity(kWindow);
    g.step();
    for (int answer = 0; answer < 5; ++answer) {
        const std::string asked = g.app().form(kWindow).textField("picktxt").text();
        g.click(kWindow, "dot" + asked);
        g.step();
    }
    g.click(level_end::kWindow, level_end::kBackToMenu);
}

const AddFaultsPlay kAdded({kWindow, play});

} // namespace
} // namespace tallowby::testing
