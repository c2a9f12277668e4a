// SPDX-License-Identifier: GPL-3.0-or-later
// Number Matching: a red numeral above five dot tiles, five progress lights,
// two rounds of five questions.
#pragma once

#include "app/forms/forms.h"

#include <array>
#include <string_view>

namespace tallowby::number_matching {

// The window's widgets by what they do; the table in nummatch.cpp keeps the
// game's names. The families (dotN, dotNb, bigN, the lights) are named by number.
inline constexpr const char* kWindow = "nummatch";
inline constexpr const char* kBackToMenu = "Image2";
inline constexpr const char* kOutcome = "Label4"; // "N2": opens info2
inline constexpr const char* kSpeaker = "Speaker";
inline constexpr const char* kInstruction = "Label1";
inline constexpr const char* kNumbersLeft = "numcountlbl";
inline constexpr const char* kBackground = "Image1";
// Hidden: the round, 1 or 2, and the squares on the dot tile clicked last.
inline constexpr const char* kRound = "roundtxt";
inline constexpr const char* kClickedOn = "clickedon";

// Where a tile waits off the window (it is 8850 twips wide).
inline constexpr float kParkLeft = 9000;

// Question keys of each round, the key asking for numeral N at N - 1.
inline constexpr std::array<std::string_view, 5> kRound1Keys{"1", "2", "3", "4", "5"};
inline constexpr std::array<std::string_view, 5> kRound2Keys{"1r2", "2r2", "3r2", "4r2", "5r2"};

FormDef definition();

// Draw a key and set up its question with the round-1 or round-2 dot tiles.
void askRound1Question(Forms& app);
void askRound2Question(Forms& app);
// Every progress light grey.
void greyAllLights(Forms& app);
// The title names the round held in kRound.
void nameRound(Forms& app);

} // namespace tallowby::number_matching
