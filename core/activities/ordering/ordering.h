// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forms/forms.h"

namespace tallowby::ordering {

// The board's widgets by what they do; the table in ordering.cpp keeps
// the game's names. The families (oneimg ... tenimg, their answer fields,
// orderN, answerN) are named by number.
inline constexpr const char* kWindow = "MissingNum";
inline constexpr const char* kCheckMyAnswer = "Image12";
inline constexpr const char* kStartOver = "Image13";
inline constexpr const char* kBackToMenu = "Image14";
inline constexpr const char* kWavingMan = "Image15";
inline constexpr const char* kFirstSlot = "Image2"; // slots 1 to 10 are Image2 ... Image11
inline constexpr const char* kOutcome = "Label3";   // "N1": opens info
inline constexpr const char* kSpeaker = "Speaker";
inline constexpr const char* kScore = "endresultlbl";
// Hidden: the reveal's counter and its timer.
inline constexpr const char* kRevealCounter = "lblcount";
inline constexpr const char* kRevealTimer = "showtimer";

FormDef definition();

} // namespace tallowby::ordering
