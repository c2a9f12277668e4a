// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's rules for Number Matching notice each kind of broken state.
#include "core/activities/matching/matching.h"
#include "tests/monkey/open_game.h"

#include <gtest/gtest.h>

namespace tallowby::testing {
namespace {

using matching::kWindow;

TEST(MonkeyRulesNumberMatching, NameEachKindOfBrokenState) {
    const BrokenState cases[] = {
        {"two lamps of one light", [](Harness& h) { h.form(kWindow).picture("right3").setVisible(true); },
         "nummatch: light 3 shows 2 lamps"},
        {"a light without a lamp", [](Harness& h) { h.form(kWindow).picture("question2").setVisible(false); },
         "nummatch: light 2 shows 0 lamps"},
        {"a second numeral tile in view",
         [](Harness& h) {
             Form& f = h.form(kWindow);
             for (int n = 1; n <= 5; ++n) {
                 Picture big = f.picture("big" + std::to_string(n));
                 big.move(3800, 1320);
                 big.setVisible(true);
             }
         },
         "nummatch: 5 numeral tiles in view"},
    };
    for (const auto& c : cases)
        expectReported(c);
}

} // namespace
} // namespace tallowby::testing
