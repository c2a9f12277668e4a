// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's rules for Number Picking notice each kind of broken state.
#include "core/activities/picking/picking.h"
#include "tests/monkey/open_game.h"

#include <gtest/gtest.h>

namespace tallowby::testing {
namespace {

using picking::kWindow;

TEST(MonkeyRulesNumberPicking, NameEachKindOfBrokenState) {
    const BrokenState cases[] = {
        {"two trunk numerals",
         [](Harness& h) {
             for (int n = 1; n <= 10; ++n)
                 h.form(kWindow).picture("small" + std::to_string(n)).setVisible(true);
         },
         "NumberPicking: 10 trunk numerals visible"},
        {"a crate apple for no apple in the box",
         [](Harness& h) { h.form(kWindow).picture("token1").setVisible(true); },
         "NumberPicking: apple count \"\", 0 fields at \"1\", 1 crate apples, 0 apples boxed"},
        {"an apple count that is not the fields'",
         [](Harness& h) { h.form(kWindow).textField(picking::kAppleCount).setText("2"); },
         "NumberPicking: apple count \"2\", 0 fields at \"1\""},
        {"an apple's answer field out of its three values",
         [](Harness& h) { h.form(kWindow).textField("tenanstxt").setText("yes"); },
         "NumberPicking: tenanstxt holds \"yes\""},
    };
    for (const auto& c : cases)
        expectReported(c);
}

} // namespace
} // namespace tallowby::testing
