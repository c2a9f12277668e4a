// SPDX-License-Identifier: GPL-3.0-or-later
// Complete The Sequence: a question about a number shown as a tile of
// squares, four numeral tiles to choose from, a banner for three seconds,
// then the next question; five of the six questions in each visit.
#pragma once

#include "core/forms/forms.h"

namespace tallowby::sequence {

// The window's widgets by what they do; the table in sequence.cpp keeps the
// game's names. The tiles are named by number: bigdotN shows N squares,
// bigN the numeral N.
inline constexpr const char* kWindow = "Sequence";
inline constexpr const char* kQuestion = "lblquestion";
inline constexpr const char* kBackToMenu = "Image2";
inline constexpr const char* kWavingMan = "Image3";
inline constexpr const char* kOutcome1 = "Label1"; // "N1": opens info
inline constexpr const char* kOutcome2 = "Label3"; // "N2": opens info2
inline constexpr const char* kSpeaker = "Speaker";
inline constexpr const char* kCorrectBanner = "correctimg";
inline constexpr const char* kTryAgainBanner = "tryagainimg";
inline constexpr const char* kCorrectTimer = "correcttimer";
inline constexpr const char* kTryAgainTimer = "tryagaintimer";
// Hidden: the seconds a banner has left, shared by both banners.
inline constexpr const char* kBannerSeconds = "timelbl";

FormDef definition();

} // namespace tallowby::sequence
