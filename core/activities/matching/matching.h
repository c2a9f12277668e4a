// SPDX-License-Identifier: GPL-3.0-or-later
// Number Matching: a red numeral above five dot tiles, five progress lights,
// two rounds of five questions.
#pragma once

#include "core/forms/forms.h"

namespace tallowby::matching {

// The window's widgets by what they do; the table in matching.cpp keeps the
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
// Numeral tiles the window carries but never shows, in two families.
inline constexpr const char* kUnusedNumeralsA[] = {"onea", "twoa",   "threea", "foura", "fivea",
                                                   "sixa", "sevena", "eighta", "ninea", "tena"};
inline constexpr const char* kUnusedNumeralsB[] = {"oneb", "twob",   "threeb", "fourb", "fiveb",
                                                   "sixb", "sevenb", "eightb", "nineb", "tenb"};

FormDef definition();

// Next Level, asked by the level-end window: round 2 in this window, which
// this touch loads again if the child has closed it meanwhile.
void startRound2(Forms& app);
// The round on in this window, 1 or 2, for the level end to show.
int currentRound(Forms& app);

} // namespace tallowby::matching
