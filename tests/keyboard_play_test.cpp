// SPDX-License-Identifier: GPL-3.0-or-later
// The game played to its ends with the keyboard alone: the menu, About and
// an outcome window. Each activity is played so beside its own tests
// (tests/activities/<name>/keyboard_play_test.cpp).
#include "core/menu/about.h"
#include "core/menu/main_menu.h"
#include "core/outcome_windows.h"
#include "tests/harness/keys.h"

namespace tallowby::testing {
namespace {

using Names = std::vector<std::string>;

TEST(KeyboardAlone, OpensAboutFollowsItsCreditsClosesItAndExits) {
    Harness h;
    Keys keys{h};
    keys.enter(main_menu::kWindow, main_menu::kAbout);
    ASSERT_EQ(h.app.visibleFrontToBack().front(), about::kWindow);
    keys.enter(about::kWindow, about::kMakerCredit);
    keys.enter(about::kWindow, about::kSoundCredit);
    EXPECT_EQ(h.platform.addresses.size(), 2u);
    keys.enter(about::kWindow, about::kClose);
    EXPECT_FALSE(h.loaded(about::kWindow));
    keys.enter(main_menu::kWindow, main_menu::kExit);
    EXPECT_TRUE(h.app.ended());
    EXPECT_TRUE(h.app.faults().empty());
}

TEST(KeyboardAlone, ClosesAnOutcomeWindow) {
    Harness h;
    h.app.show("info3");
    Keys{h}.enter("info3", outcome::kClose);
    EXPECT_FALSE(h.loaded("info3"));
    EXPECT_EQ(h.app.visibleFrontToBack(), Names{main_menu::kWindow});
}

} // namespace
} // namespace tallowby::testing
