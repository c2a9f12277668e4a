// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forms/forms.h"

#include <vector>

namespace tallowby::outcome {

// The outcome windows' widgets by what they do; the table in
// outcome_windows.cpp keeps the game's names.
inline constexpr const char* kClose = "Image2";
inline constexpr const char* kPanel = "Image1";
// The three windows, by the outcome each states ("N1", "N2", "N3").
inline constexpr const char* kWindowN1 = "info";
inline constexpr const char* kWindowN2 = "info2";
inline constexpr const char* kWindowN3 = "info3";

// info, info2 and info3: a panel stating one curriculum outcome and "Close".
std::vector<FormDef> definitions();

} // namespace tallowby::outcome
