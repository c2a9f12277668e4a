// SPDX-License-Identifier: GPL-3.0-or-later
// Number Matching played to its end with the keyboard alone: both rounds.
#include "core/menu/main_menu.h"
#include "tests/activities/matching/matching_play.h"
#include "tests/harness/keys.h"

namespace tallowby::testing {
namespace {

TEST(KeyboardAlone, PlaysBothNumberMatchingRoundsAndGoesBackToTheMenu) {
    Player p;
    Keys keys{p.h};
    keys.enter(main_menu::kWindow, Harness::barOf(matching::kWindow));
    p.h.tickUntilInFront(matching::kWindow);
    for (int q = 0; q < 5; ++q)
        keys.enter(matching::kWindow, "dot" + std::to_string(p.shownNumeral()));
    EXPECT_EQ(p.lights(), (Names(5, "green")));
    ASSERT_EQ(p.h.app.visibleFrontToBack().front(), level_end::kWindow);
    keys.enter(level_end::kWindow, level_end::kNextLevel);
    for (int q = 0; q < 5; ++q)
        keys.enter(matching::kWindow, "dot" + std::to_string(p.shownNumeral()) + "b");
    EXPECT_EQ(p.lights(), (Names(5, "green")));
    keys.enter(level_end::kWindow, level_end::kBackToMenu);
    EXPECT_EQ(p.h.app.visibleFrontToBack(), Names{main_menu::kWindow});
}

} // namespace
} // namespace tallowby::testing
