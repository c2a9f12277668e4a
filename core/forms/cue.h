// SPDX-License-Identifier: GPL-3.0-or-later
// A sound cue as the game plays it: its file beside the program, and how long
// that file sounds. The engine waits for the platform's word that a cue has
// ended, never for this figure; the tests' stand-in platform plays a cue
// that long, and the catalogue's check keeps it true to the file.
#pragma once

#include <string_view>

namespace tallowby {

struct Cue {
    std::string_view file;
    int soundingMs = 0;
};

} // namespace tallowby
