// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forms/forms.h"

namespace tallowby::not_all_placed {

// The message's widgets by what they do; the table in not_all_placed.cpp keeps the
// game's names.
inline constexpr const char* kWindow = "message";
inline constexpr const char* kClose = "Image2";
inline constexpr const char* kMessage = "Label1";

FormDef definition();

} // namespace tallowby::not_all_placed
