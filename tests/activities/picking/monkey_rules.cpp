// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's rules for Number Picking.
#include "core/activities/picking/picking.h"
#include "core/forms/number_text.h"
#include "tests/monkey/rules.h"

namespace tallowby::testing {
namespace {

namespace tree = picking;

void rules(Report& r, const View& v) {
    int trunk = 0;
    for (int n = 1; n <= 10; ++n)
        trunk += v.visible(numbered("small", n));
    if (trunk > 1) r.broken(v, std::to_string(trunk) + " trunk numerals visible");

    // An apple in the box is hidden, counted by its "1" field and by one
    // more crate apple, whichever apple it was.
    const int ones = answerFieldsHolding(r, v, "1");
    int crate = 0, boxed = 0;
    for (int n = 1; n <= 10; ++n) {
        crate += v.visible(numbered("token", n));
        boxed += !v.visible(numbered("apple", n));
    }
    const std::string& count = v.text(tree::kAppleCount);
    const int counted = count.empty() ? 0 : static_cast<int>(readLenient(count));
    if (counted != ones || crate != ones || boxed != ones)
        r.broken(v, "apple count \"" + count + "\", " + std::to_string(ones) + " fields at \"1\", " +
                        std::to_string(crate) + " crate apples, " + std::to_string(boxed) + " apples boxed");
}

constexpr const char* kBox[] = {tree::kBox};
const AddWindowRules kRules({tree::kWindow, rules, kBox, tree::kCheckMyAnswer, {}});

} // namespace
} // namespace tallowby::testing
