// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence_model.h"

#include <algorithm>

namespace tallowby::sequence {
namespace {

constexpr Asking kAfter{"What number comes AFTER this?", "sequence-after.wav"};
constexpr Asking kBefore{"What number comes BEFORE this?", "sequence-before.wav"};
constexpr Asking kTwoMore{"What number is 2 MORE than this?", "sequence-two-more.wav"};

constexpr Question kQuestions[] = {
    {"1", kAfter, 5, {7, 4, 6, 5}, 6},   // after 5 comes 6
    {"2", kBefore, 3, {9, 3, 4, 2}, 2},  // before 3 comes 2
    {"3", kAfter, 9, {1, 10, 3, 8}, 10}, // after 9 comes 10
    {"4", kBefore, 8, {10, 5, 7, 9}, 7}, // before 8 comes 7
    {"5", kAfter, 1, {4, 1, 2, 3}, 2},   // after 1 comes 2
    {"6", kTwoMore, 5, {3, 4, 7, 5}, 7}, // 5 and 2 more make 7
};

} // namespace

std::span<const Question> questions() {
    return kQuestions;
}

std::vector<std::string> askingTexts() {
    std::vector<std::string> texts;
    for (const Question& q : questions())
        if (std::find(texts.begin(), texts.end(), q.asking.text) == texts.end())
            texts.emplace_back(q.asking.text);
    return texts;
}

void startVisit(Quiz& quiz) {
    quiz.deck.forgetDrawn();
    for (const Question& q : kQuestions)
        quiz.deck.add(q.key);
}

const Question* questionOn(const Quiz& quiz) {
    for (const Question& q : kQuestions)
        if (quiz.deck.drawn() == q.key) return &q;
    return nullptr;
}

std::optional<Feedback> choose(Quiz& quiz, int numeral) {
    const Question* q = questionOn(quiz);
    if (!q) return std::nullopt;
    const Feedback feedback = numeral == q->answer ? Feedback::Correct : Feedback::TryAgain;
    quiz.up(feedback) = true;
    return feedback;
}

bool countDown(Quiz& quiz, Feedback banner) {
    quiz.up(banner) = true;
    if (--quiz.bannerSeconds != 0) return false;
    quiz.up(banner) = false;
    quiz.bannerSeconds = kSecondsAtRest;
    return true;
}

} // namespace tallowby::sequence
