// SPDX-License-Identifier: GPL-3.0-or-later
// Complete The Sequence's rules on its Quiz alone, without the window.
#include "core/activities/sequence/sequence_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tallowby::testing {
namespace {

using namespace sequence;

// A quiz with the question of this key on screen.
Quiz asking(std::string_view key) {
    Quiz quiz;
    quiz.deck.add(key);
    quiz.deck.draw(0.0f);
    return quiz;
}

TEST(SequenceModel, EveryQuestionOffersItsRightAnswerOnceAndItIsRightForItsWords) {
    ASSERT_EQ(questions().size(), 6u);
    for (const Question& q : questions()) {
        EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), q.answer), 1) << "key " << q.key;
        const std::string_view words = q.asking.text;
        const int expected = words.find("AFTER") != words.npos    ? q.squares + 1
                             : words.find("BEFORE") != words.npos ? q.squares - 1
                                                                  : q.squares + 2;
        EXPECT_EQ(q.answer, expected) << "key " << q.key;
    }
}

TEST(SequenceModel, AVisitDealsTheSixKeysAndNoQuestionIsOnScreenBeforeTheFirstDraw) {
    Quiz quiz = asking("4");
    startVisit(quiz);
    EXPECT_EQ(quiz.deck.keys(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(questionOn(quiz), nullptr) << "the key drawn before is forgotten";
}

TEST(SequenceModel, AChoiceRaisesItsBannerAndKeepsAnyOtherUp) {
    const struct {
        const char* key;
        int numeral;
        Feedback feedback;
    } cases[] = {
        {"1", 6, Feedback::Correct},  {"1", 5, Feedback::TryAgain}, {"2", 2, Feedback::Correct},
        {"3", 10, Feedback::Correct}, {"4", 9, Feedback::TryAgain}, {"6", 7, Feedback::Correct},
        {"6", 5, Feedback::TryAgain}, {"5", 2, Feedback::Correct},
    };
    for (const auto& c : cases) {
        Quiz quiz = asking(c.key);
        EXPECT_EQ(choose(quiz, c.numeral), c.feedback) << "key " << c.key << " numeral " << c.numeral;
        EXPECT_TRUE(quiz.up(c.feedback));
        const Feedback other = c.feedback == Feedback::Correct ? Feedback::TryAgain : Feedback::Correct;
        EXPECT_FALSE(quiz.up(other));
        quiz.up(other) = true;
        choose(quiz, c.numeral);
        EXPECT_TRUE(quiz.up(other)) << "a second banner joins the first";
    }
}

TEST(SequenceModel, WithoutAQuestionOnScreenAChoiceChangesNothing) {
    Quiz quiz;
    EXPECT_EQ(choose(quiz, 6), std::nullopt);
    EXPECT_EQ(quiz.bannerUp, (std::array<bool, 2>{false, false}));
}

TEST(SequenceModel, BothBannersCountOneSharedCountdownAndTheTickReachingZeroEndsOnlyItsOwn) {
    Quiz quiz = asking("1");
    choose(quiz, 6);
    choose(quiz, 7);
    // The two timers take turns: 3 -> 2 -> 1 -> 0 in three ticks.
    EXPECT_FALSE(countDown(quiz, Feedback::Correct));
    EXPECT_EQ(quiz.bannerSeconds, 2);
    EXPECT_FALSE(countDown(quiz, Feedback::TryAgain));
    EXPECT_EQ(quiz.bannerSeconds, 1);
    EXPECT_TRUE(countDown(quiz, Feedback::Correct)) << "the next question is due";
    EXPECT_FALSE(quiz.up(Feedback::Correct));
    EXPECT_TRUE(quiz.up(Feedback::TryAgain)) << "the other counts on from the rest";
    EXPECT_EQ(quiz.bannerSeconds, kSecondsAtRest);
    EXPECT_FALSE(countDown(quiz, Feedback::TryAgain));
    EXPECT_FALSE(countDown(quiz, Feedback::TryAgain));
    EXPECT_TRUE(countDown(quiz, Feedback::TryAgain));
    EXPECT_EQ(quiz.bannerUp, (std::array<bool, 2>{false, false}));
}

} // namespace
} // namespace tallowby::testing
