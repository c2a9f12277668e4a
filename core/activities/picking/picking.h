// SPDX-License-Identifier: GPL-3.0-or-later
// Number Picking: a numeral on the trunk, apples dragged into a box, the
// count beside the numeral, and Play Again for a new number.
#pragma once

#include "core/forms/forms.h"

namespace tallowby::picking {

// The tree's widgets by what they do; the table in picking.cpp keeps
// the game's names. The families (appleN, tokenN in the crate, smallN on the
// trunk, the answer fields) are named by number.
inline constexpr const char* kWindow = "NumberPicking";
inline constexpr const char* kBackToMenu = "Image2";
inline constexpr const char* kPlayAgain = "Image6";
inline constexpr const char* kCheckMyAnswer = "checkans";
inline constexpr const char* kBox = "Image5";
inline constexpr const char* kOutcome = "Label2"; // "N3": opens info3, never shown
inline constexpr const char* kSpeaker = "Speaker";
// The results panel: "Results: <picked> apples out of <asked> apples picked."
inline constexpr const char* kResultsPanel = "Shape1";
inline constexpr const char* kResultsTitle = "Label5";
inline constexpr const char* kPickedCount = "endresultlbl";
inline constexpr const char* kOutOfWords = "Label4";
inline constexpr const char* kAskedNumber = "picktxtlbl";
inline constexpr const char* kPickedWords = "Label6";
// Off the window: the game's Redeploy Apples, and the running count.
inline constexpr const char* kRedeployApples = "Command1";
inline constexpr const char* kAppleCount = "applecounttxt";

FormDef definition();

// Play Again: the window unloaded and shown again, with a new number.
void playAgain(Forms& app);

} // namespace tallowby::picking
