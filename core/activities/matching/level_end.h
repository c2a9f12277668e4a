// SPDX-License-Identifier: GPL-3.0-or-later
// The level-end window of Number Matching: "Next Level" after round 1, the
// completion panel after round 2, "Back To Menu" after either.
#pragma once

#include "core/forms/forms.h"

namespace tallowby::level_end {

// The window's widgets by what they do; the table in level_end.cpp keeps the
// game's names.
inline constexpr const char* kWindow = "levelup";
inline constexpr const char* kNextLevel = "Image2";
inline constexpr const char* kBackToMenu = "Image4";
inline constexpr const char* kRoundPanel = "Image1";         // "well done", after round 1
inline constexpr const char* kCompletePanel = "completepic"; // after round 2
// Hidden: the round just finished, as this window was told it.
inline constexpr const char* kFinishedRound = "Previouslvltxt";

FormDef definition();
// Number Matching's round is over: this window, loaded if need be, shows it
// in front.
void showFinishedRound(Forms& app);

} // namespace tallowby::level_end
