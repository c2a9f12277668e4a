// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's rules for Numbers Out Of Order notice each kind of broken state.
#include "core/activities/ordering/ordering.h"
#include "tests/monkey/open_game.h"

#include <gtest/gtest.h>

namespace tallowby::testing {
namespace {

using ordering::kWindow;

TEST(MonkeyRulesNumbersOutOfOrder, NameEachKindOfBrokenState) {
    const BrokenState cases[] = {
        {"an answer field out of its three values",
         [](Harness& h) { h.form(kWindow).textField("sixanstxt").setText("2"); },
         "MissingNum: sixanstxt holds \"2\""},
        {"an answer tile with both faces",
         [](Harness& h) { h.form(kWindow).picture("answer4").setVisible(true); },
         "MissingNum: answer tile 4 shows both faces or none"},
        {"a reveal counter run past its end",
         [](Harness& h) { h.form(kWindow).label(ordering::kRevealCounter).setCaption("10"); },
         "MissingNum: lblcount reads \"10\""},
    };
    for (const auto& c : cases)
        expectReported(c);
}

} // namespace
} // namespace tallowby::testing
