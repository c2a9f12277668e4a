// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers Out Of Order in the faults test's play (tests/faults/plays.h): a
// whole board with its reveal, back to the menu.
#include "core/activities/ordering/ordering.h"
#include "tests/faults/plays.h"

namespace tallowby::testing {
namespace {

namespace board = ordering;

void play(Hand& g) {
    g.openActivity(board::kWindow);
    g.step();
    static const char* numerals[] = {"oneimg", "twoimg",   "threeimg", "fourimg", "fiveimg",
                                     "siximg", "sevenimg", "eightimg", "nineimg", "tenimg"};
    for (int n = 1; n <= 10; ++n) {
        // Well inside slot n.
        g.dragTo(board::kWindow, numerals[n - 1], 400.0f + 840.0f * static_cast<float>(n - 1), 4000);
        g.step();
    }
    g.click(board::kWindow, board::kCheckMyAnswer);
    g.advance(3000);
    g.step();
    g.click(board::kWindow, board::kBackToMenu);
}

const AddFaultsPlay kAdded({board::kWindow, play});

} // namespace
} // namespace tallowby::testing
