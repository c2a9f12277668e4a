// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's rules for Numbers Out Of Order.
#include "core/activities/ordering/not_all_placed.h"
#include "core/activities/ordering/ordering.h"
#include "tests/monkey/rules.h"

namespace tallowby::testing {
namespace {

namespace board = ordering;

void rules(Report& r, const View& v) {
    answerFieldsHolding(r, v, "1");
    for (int k = 1; k <= 10; ++k)
        if (v.visible(numbered("order", k)) == v.visible(numbered("answer", k)))
            r.broken(v, "answer tile " + std::to_string(k) + " shows both faces or none");
    // 20 at rest, 19 down to 11 while revealing (10 is reset within its tick).
    countdownInRange(r, v, board::kRevealCounter, 11, 20);
    if (!v.text(board::kScore).empty()) countdownInRange(r, v, board::kScore, 0, 10);
}

// The ten slots of the board, left to right.
constexpr const char* kSlots[] = {"Image2", "Image3", "Image4", "Image5",  "Image6",
                                  "Image7", "Image8", "Image9", "Image10", "Image11"};
static_assert(std::string_view(kSlots[0]) == board::kFirstSlot);
constexpr const char* kOpens[] = {not_all_placed::kWindow};
const AddWindowRules kRules({board::kWindow, rules, kSlots, board::kCheckMyAnswer, kOpens});

} // namespace
} // namespace tallowby::testing
