// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forms/forms.h"

namespace tallowby {

// The menu's window: the game starts with it, and a window that ends its
// activity brings it forward, without reaching into the menu's folder.
inline constexpr const char* kMenuWindow = "main";

// Defines every window of the game; the program and the tests share this list.
void defineAllWindows(Forms& app);

} // namespace tallowby
