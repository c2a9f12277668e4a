// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's rules for Complete The Sequence.
#include "core/activities/sequence/sequence.h"
#include "tests/monkey/rules.h"

namespace tallowby::testing {
namespace {

void rules(Report& r, const View& v) {
    // 3 between banners; each tick that reaches 0 puts 3 back at once.
    countdownInRange(r, v, sequence::kBannerSeconds, 1, 3);
}

const AddWindowRules kRules({sequence::kWindow, rules, {}, nullptr, {}});

} // namespace
} // namespace tallowby::testing
