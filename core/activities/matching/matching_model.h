// SPDX-License-Identifier: GPL-3.0-or-later
// Number Matching's state and rules, apart from its windows: the round, the
// question deck, the lights, the dot tile clicked last, and how the question
// on screen is laid out.
#pragma once

#include "core/activities/deck.h"

#include <array>
#include <string>
#include <string_view>

namespace tallowby::matching {

// Question keys of each round, the key asking for numeral N at N - 1.
inline constexpr std::array<std::string_view, 5> kRound1Keys{"1", "2", "3", "4", "5"};
inline constexpr std::array<std::string_view, 5> kRound2Keys{"1r2", "2r2", "3r2", "4r2", "5r2"};

enum class Light { Grey, Green, Red };

// The question on screen as laid out: its numeral, the round whose dot
// tiles answer it, and whether the very first question's row is used.
struct Layout {
    int asked = 0; // none laid out yet
    int round = 1;
    bool startRow = false;
};

struct Match {
    int round = 1;
    int clickedOn = 0; // squares on the dot tile clicked last; 0 for none this round
    QuestionDeck deck;
    std::array<Light, 5> lights{}; // by numeral, all grey
    Layout layout;
};

// The numeral a key of this round asks for, 0 for any other text.
int numeralOf(int round, const std::string& key);
// The numeral asked by the key drawn last, in either round; 0 for none.
int askedNow(const Match& match);

// Round 1 from its start: grey lights, nothing clicked, a full deck.
void startRound1(Match& match);
// Round 2, asked from the level end: a full deck of round-2 keys when round
// 1 was on (true then: its tiles go); always grey lights, nothing clicked
// and no key drawn.
bool startRound2(Match& match);
// After a draw, lays the key out with this round's dot tiles; a key of
// another round, or none, leaves the layout as it is.
void layOut(Match& match, int round, bool startRow = false);
// A click on a dot tile of this round: the light that changes is the one of
// the numeral asked, never the one clicked. True when it was right.
bool answer(Match& match, int tileRound, int squares);

} // namespace tallowby::matching
