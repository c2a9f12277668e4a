// SPDX-License-Identifier: GPL-3.0-or-later
// Number Picking played with the keyboard alone: apples into the box, Play Again.
#include "core/menu/main_menu.h"
#include "tests/activities/picking/tree.h"
#include "tests/harness/keys.h"

namespace tallowby::testing {
namespace {

namespace tree = picking;

TEST(KeyboardAlone, PutsThreeApplesInTheBoxChecksAndPlaysAgain) {
    Picking p(5);
    Keys keys{p.h};
    for (int k : {7, 2, 9}) {
        keys.carry(tree::kWindow, p.apple(k), kInBox.left, kInBox.top);
        EXPECT_FALSE(p.applePicture(k).visible()) << k;
        // The apple in the box is gone from view, and so is the focus from it.
        EXPECT_NE(keys.focused(tree::kWindow), p.apple(k));
        EXPECT_NE(keys.focused(tree::kWindow), "");
    }
    EXPECT_EQ(p.counted(), "3");
    keys.enter(tree::kWindow, tree::kCheckMyAnswer);
    EXPECT_EQ(p.tree().label(tree::kPickedCount).caption(), "3");
    EXPECT_EQ(p.tree().label(tree::kAskedNumber).caption(), "5");
    keys.enter(tree::kWindow, tree::kPlayAgain);
    EXPECT_EQ(p.counted(), "");
    for (int k = 1; k <= 10; ++k)
        EXPECT_TRUE(p.applePicture(k).visible()) << k;
    keys.enter(tree::kWindow, tree::kBackToMenu);
    EXPECT_EQ(p.h.app.visibleFrontToBack(), Names{main_menu::kWindow});
    EXPECT_TRUE(p.noFaults());
}

} // namespace
} // namespace tallowby::testing
