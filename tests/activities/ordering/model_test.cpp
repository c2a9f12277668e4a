// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers Out Of Order's rules on its Board alone, without the window.
#include "core/activities/ordering/ordering_model.h"

#include <gtest/gtest.h>

#include <optional>

namespace tallowby::testing {
namespace {

using namespace ordering;

// Every numeral placed, numeral n in slot slots[n - 1].
Board placed(const std::array<int, 10>& slots) {
    Board board;
    for (int n = 1; n <= 10; ++n)
        place(board, n, slots[n - 1]);
    return board;
}

TEST(OrderingModel, ADropLandsOnlyInsideTheBandAndASlotsRange) {
    const struct {
        float left, top;
        std::optional<int> slot;
    } cases[] = {
        {121, 3841, 1},
        {899, 4199, 1},
        {120, 4000, std::nullopt}, // bounds exclusive
        {900, 4000, std::nullopt},
        {950, 4000, std::nullopt}, // between slots 1 and 2
        {961, 4000, 2},
        {7601, 4000, std::nullopt},
        {8504, 4000, 10},
        {4000, 3840, std::nullopt},
        {4000, 4200, std::nullopt},
        {4000, 3000, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(slotAt(c.left, c.top), c.slot) << c.left << ", " << c.top;
}

TEST(OrderingModel, NumeralsSnapInsetExceptTenFlushAndNineFlushInItsOwnSlot) {
    const struct {
        int numeral, slot;
        float left;
    } cases[] = {
        {1, 1, 360}, {4, 7, 5400}, {10, 10, 7680}, {10, 1, 120}, {9, 9, 6840}, {9, 3, 2040},
    };
    for (const auto& c : cases)
        EXPECT_EQ(snapLeft(c.numeral, c.slot), c.left) << c.numeral << " in " << c.slot;
}

TEST(OrderingModel, TheScoreCountsNumeralsLastPlacedInTheirOwnSlot) {
    const struct {
        std::array<int, 10> slots;
        int score;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10},
        {{2, 1, 3, 4, 5, 6, 7, 8, 9, 10}, 8},
        {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 0},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1}, // one slot can hold them all
    };
    for (const auto& c : cases) {
        Board board = placed(c.slots);
        EXPECT_TRUE(check(board));
        EXPECT_EQ(board.score, c.score);
        EXPECT_TRUE(board.revealing);
    }
}

TEST(OrderingModel, ANumeralNeverPlacedHoldsTheCheckAndTheRevealBack) {
    Board board = placed({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    board.lastSlot[6] = 0;
    EXPECT_FALSE(check(board));
    EXPECT_EQ(board.score, std::nullopt);
    EXPECT_FALSE(board.revealing);
    place(board, 7, 2); // placed again elsewhere, the last place counts
    place(board, 3, 4);
    EXPECT_TRUE(check(board));
    EXPECT_EQ(board.score, 8);
}

TEST(OrderingModel, TheRevealTurnsOneTilePerTickLeftToRightAndEndsAtRest) {
    Board board = placed({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    check(board);
    for (int k = 1; k <= 10; ++k) {
        const RevealTick tick = revealNext(board);
        EXPECT_EQ(tick.tile, k);
        EXPECT_EQ(board.tilesRevealed, k);
        EXPECT_EQ(tick.over, k == 10) << "tick " << k;
    }
    EXPECT_FALSE(board.revealing);
    EXPECT_EQ(board.revealCounter, kRevealAtRest);
    // Checked again, it turns the tiles over again from the first, which stay shown.
    check(board);
    EXPECT_EQ(revealNext(board).tile, 1);
    EXPECT_EQ(board.tilesRevealed, 10);
}

} // namespace
} // namespace tallowby::testing
