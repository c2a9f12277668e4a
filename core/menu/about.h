// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forms/forms.h"

namespace tallowby::about {

// About's widgets by what they do; the table in about.cpp keeps the game's names.
inline constexpr const char* kWindow = "About";
inline constexpr const char* kClose = "Image2";
inline constexpr const char* kMakerCredit = "Label1";
inline constexpr const char* kSoundCredit = "Label2";
inline constexpr const char* kPanel = "Image1";

FormDef definition();
// The two credit captions, built from the addresses in web_addresses.h.
std::string makerCredit();
std::string soundCredit();

} // namespace tallowby::about
