// SPDX-License-Identifier: GPL-3.0-or-later
// A sound cue as the game plays it: its file beside the program, and how long
// it sounds, so that a spoken phrase can wait for its end.
#pragma once

#include <string_view>

namespace tallowby {

struct Cue {
    std::string_view file;
    int soundingMs = 0;
};

} // namespace tallowby
