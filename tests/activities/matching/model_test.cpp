// SPDX-License-Identifier: GPL-3.0-or-later
// Number Matching's rules on its Match alone, without the windows.
#include "core/activities/matching/matching_model.h"

#include <gtest/gtest.h>

namespace tallowby::testing {
namespace {

using namespace matching;

// A match in this round with the key for numeral `asked` drawn.
Match asking(int round, int asked) {
    Match match;
    startRound1(match);
    if (round == 2) startRound2(match);
    match.deck.clear();
    match.deck.add((round == 2 ? kRound2Keys : kRound1Keys)[asked - 1]);
    match.deck.draw(0.0f);
    return match;
}

TEST(MatchingModel, AKeyAsksForItsNumeralOnlyInItsOwnRound) {
    const struct {
        int round;
        const char* key;
        int numeral;
    } cases[] = {
        {1, "1", 1}, {1, "5", 5}, {2, "3r2", 3}, {1, "3r2", 0}, {2, "3", 0}, {1, "", 0}, {1, "6", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numeralOf(c.round, c.key), c.numeral) << "round " << c.round << " key " << c.key;
}

TEST(MatchingModel, AnAnswerLightsTheNumeralAskedNeverTheOneClicked) {
    const struct {
        int round, asked, tileRound, squares;
        bool right;
        Light light; // of the numeral asked
    } cases[] = {
        {1, 3, 1, 3, true, Light::Green},
        {1, 3, 1, 5, false, Light::Red},
        {2, 4, 2, 4, true, Light::Green},
        {2, 4, 2, 1, false, Light::Red},
        // A tile of the other round judges nothing.
        {2, 4, 1, 4, false, Light::Grey},
    };
    for (const auto& c : cases) {
        Match match = asking(c.round, c.asked);
        EXPECT_EQ(answer(match, c.tileRound, c.squares), c.right) << c.asked << " with " << c.squares;
        EXPECT_EQ(match.clickedOn, c.squares);
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(match.lights[n - 1], n == c.asked ? c.light : Light::Grey) << "light " << n;
    }
}

TEST(MatchingModel, TheLayoutFollowsAKeyOfItsOwnRoundOnly) {
    Match match = asking(2, 4);
    layOut(match, 2);
    EXPECT_EQ(match.layout.asked, 4);
    EXPECT_EQ(match.layout.round, 2);
    EXPECT_FALSE(match.layout.startRow);
    const Layout before = match.layout;
    match.deck.forgetDrawn();
    layOut(match, 2, true);
    EXPECT_EQ(match.layout.asked, before.asked) << "no key: the tiles stay as they are";
    match = asking(1, 2);
    layOut(match, 1, true);
    EXPECT_TRUE(match.layout.startRow);
}

TEST(MatchingModel, RoundTwoFromRoundOneDealsItsOwnKeysAndAgainOnlyStartsAfresh) {
    Match match = asking(1, 5);
    match.lights[4] = Light::Red;
    EXPECT_TRUE(startRound2(match));
    EXPECT_EQ(match.round, 2);
    EXPECT_EQ(match.deck.count(), 5);
    EXPECT_EQ(match.deck.drawn(), "");
    EXPECT_EQ(match.clickedOn, 0);
    EXPECT_EQ(match.lights[4], Light::Grey);

    match.deck.draw(0.0f);
    match.lights[0] = Light::Green;
    EXPECT_FALSE(startRound2(match)) << "already in round 2";
    EXPECT_EQ(match.deck.count(), 4) << "the deck is not dealt again";
    EXPECT_EQ(match.deck.drawn(), "");
    EXPECT_EQ(match.lights[0], Light::Grey);
}

} // namespace
} // namespace tallowby::testing
