// SPDX-License-Identifier: GPL-3.0-or-later
// The activities of the game, one line each: what the program, the menu's
// slide, the players and the measurements need to know of an activity
// without reaching into its folder.
#pragma once

#include "core/forms/forms.h"

#include <span>

namespace tallowby {

struct Activity {
    const char* title;      // as its menu bar reads
    const char* window;     // the window it opens with
    void (*define)(Forms&); // its window and the windows only it opens
    const char* namePhrase; // the voice's file saying its title
};

// In the menu's order, top to bottom: the menu gives the i-th activity its
// i-th bar, while it has one.
std::span<const Activity> activities();

} // namespace tallowby
