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
    const char* window;     // shown when its bar's slide ends
    const char* bar;        // the menu's picture that opens it
    const char* slideTimer; // the menu's timer that slides that bar
    void (*define)(Forms&); // its window and the windows only it opens
    const char* namePhrase; // the voice's file saying its title
};

// In the order of the menu's bars, top to bottom.
std::span<const Activity> activities();

} // namespace tallowby
