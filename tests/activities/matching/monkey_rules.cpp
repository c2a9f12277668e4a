// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's rules for Number Matching.
#include "core/activities/matching/level_end.h"
#include "core/activities/matching/matching.h"
#include "tests/monkey/rules.h"

namespace tallowby::testing {
namespace {

void rules(Report& r, const View& v) {
    for (int n = 1; n <= 5; ++n) {
        const int lamps = v.visible(numbered("question", n)) + v.visible(numbered("right", n)) +
                          v.visible(numbered("wrong", n));
        if (lamps != 1)
            r.broken(v, "light " + std::to_string(n) + " shows " + std::to_string(lamps) + " lamps");
    }
    int numerals = 0;
    for (int n = 1; n <= 5; ++n)
        numerals += v.inView(numbered("big", n));
    if (numerals > 1) r.broken(v, std::to_string(numerals) + " numeral tiles in view");
    countdownInRange(r, v, matching::kNumbersLeft, 0, 4);
}

constexpr const char* kOpens[] = {level_end::kWindow};
const AddWindowRules kRules({matching::kWindow, rules, {}, nullptr, kOpens});

} // namespace
} // namespace tallowby::testing
