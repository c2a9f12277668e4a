// SPDX-License-Identifier: GPL-3.0-or-later
// Complete The Sequence's state and rules, apart from its window: the six
// questions, the deck they are drawn from, the judging of a numeral, and
// the seconds the two banners share.
#pragma once

#include "core/activities/deck.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallowby::sequence {

// A question's words as written and as the voice says them.
struct Asking {
    const char* text;
    const char* phrase;
};

// One question: the number asked about, shown as its quantity tile; the
// numeral tiles offered at places 1 to 4 from the left; the right one of them.
struct Question {
    std::string_view key;
    const Asking& asking;
    int squares;
    std::array<int, 4> choices;
    int answer;
};
std::span<const Question> questions();
// Each question's words, once each, in the order first asked.
std::vector<std::string> askingTexts();

enum class Feedback { Correct, TryAgain };

// The seconds a banner shows, and what the count rests at between banners.
inline constexpr int kSecondsAtRest = 3;

struct Quiz {
    QuestionDeck deck; // the keys not yet asked, and the key on screen
    // Counted down by both banners, so with both up it falls twice as fast.
    int bannerSeconds = kSecondsAtRest;
    std::array<bool, 2> bannerUp{}; // by Feedback
    bool& up(Feedback f) { return bannerUp[static_cast<int>(f)]; }
    bool up(Feedback f) const { return bannerUp[static_cast<int>(f)]; }
};

// A full deck of the six keys.
void startVisit(Quiz& quiz);
// The question on screen; none before the first draw.
const Question* questionOn(const Quiz& quiz);
// A click on a numeral: its banner goes up, or nothing without a question.
// Clicks are not blocked while a banner shows, so the other can join it.
std::optional<Feedback> choose(Quiz& quiz, int numeral);
// One second of a banner's timer. The tick that brings the shared count to
// 0 takes its banner down, puts the count back to rest and says so: the
// next question is due. The other banner counts on from the rest.
bool countDown(Quiz& quiz, Feedback banner);

} // namespace tallowby::sequence
