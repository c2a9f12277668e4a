// SPDX-License-Identifier: GPL-3.0-or-later
// The results window of Number Picking. It belongs to the window set, but
// nothing in the game opens it: the activity has no last question.
#pragma once

#include "core/forms/forms.h"

namespace tallowby::picking_results {

// The window's widgets by what they do; the table in results.cpp keeps
// the game's names.
inline constexpr const char* kWindow = "numpickresult";
inline constexpr const char* kPlayAgain = "Image2";
inline constexpr const char* kBackToMenu = "Image3";
inline constexpr const char* kMessage = "Label1";

FormDef definition();

} // namespace tallowby::picking_results
