// SPDX-License-Identifier: GPL-3.0-or-later
// Number Picking's rules on its Tree alone, without the window.
#include "core/activities/picking/picking_model.h"

#include <gtest/gtest.h>

namespace tallowby::testing {
namespace {

using namespace picking;

TEST(PickingModel, AnAppleCountsAsInTheBoxOnlyWithItsCornerInsideTheZone) {
    const struct {
        float left, top;
        bool in;
    } cases[] = {
        {3601, 5281, true},  {4499, 6179, true},  {3600, 5500, false}, {4500, 5500, false},
        {4000, 5280, false}, {4000, 6180, false}, {1800, 1680, false}, // still in the tree
    };
    for (const auto& c : cases)
        EXPECT_EQ(inDropZone(c.left, c.top), c.in) << c.left << ", " << c.top;
}

TEST(PickingModel, TheDrawPutsOneOfTheTenNumbersOnTheTrunk) {
    const struct {
        float r;
        int number;
    } cases[] = {{0.0f, 1}, {0.45f, 5}, {0.7f, 8}, {0.99f, 10}};
    for (const auto& c : cases) {
        Tree tree;
        EXPECT_EQ(askedNumber(tree), 0) << "nothing asked before the draw";
        askNumber(tree, c.r);
        EXPECT_EQ(askedNumber(tree), c.number) << "r=" << c.r;
        EXPECT_EQ(tree.deck.count(), 9);
    }
}

TEST(PickingModel, ApplesLandingCountOnceEachAndMissesCountNothing) {
    Tree tree;
    release(tree, 3, false);
    EXPECT_TRUE(tree.released);
    EXPECT_EQ(applesInBox(tree), 0);
    release(tree, 3, true);
    release(tree, 7, true);
    release(tree, 7, true); // let go again where it lies: still one apple
    EXPECT_EQ(applesInBox(tree), 2);
    EXPECT_TRUE(tree.inBox[2] && tree.inBox[6]);
}

TEST(PickingModel, ACheckShowsTheCountAsItWasAndLaterApplesWaitForTheNextCheck) {
    Tree tree;
    check(tree);
    EXPECT_TRUE(tree.answered) << "the fields show 0 even before any apple was let go";
    EXPECT_FALSE(tree.released) << "but the running count does not";
    EXPECT_EQ(tree.pickedAtCheck, 0);
    release(tree, 1, true);
    EXPECT_EQ(tree.pickedAtCheck, 0);
    check(tree);
    EXPECT_EQ(tree.pickedAtCheck, 1);
}

} // namespace
} // namespace tallowby::testing
