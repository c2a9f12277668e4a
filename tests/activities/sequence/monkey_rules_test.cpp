// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's rules for Complete The Sequence notice a broken state.
#include "core/activities/sequence/sequence.h"
#include "tests/monkey/open_game.h"

#include <gtest/gtest.h>

namespace tallowby::testing {
namespace {

using namespace sequence;

TEST(MonkeyRulesCompleteTheSequence, NameEachKindOfBrokenState) {
    expectReported({"a banner countdown run down to nothing",
                    [](Harness& h) { h.form(kWindow).label(kBannerSeconds).setCaption("0"); },
                    "Sequence: timelbl reads \"0\", not a number from 1 to 3"});
}

} // namespace
} // namespace tallowby::testing
