// SPDX-License-Identifier: GPL-3.0-or-later
// The windows a child sees, as the game's own tables give them: caption,
// size, and the pictures worth aiming at; the menu's bars and the windows
// they open, and its EXIT. Read once from the window definitions, so the
// player never types a window again. Only for aiming and for knowing which
// window a bar must bring; nothing is judged by the tables themselves.
#pragma once

#include <string>
#include <vector>

namespace xmonkey {

struct TwipRect {
    int left, top, width, height;
};

struct Target {
    std::string caption;
    int width, height;
    // What a child can act on as the window opens, and where they drop
    // what they drag.
    std::vector<TwipRect> pictures;
};

struct Bar {
    TwipRect rect;
    const char* opens; // the caption of the window it opens
};

const std::vector<Target>& targets();
// The window whose caption begins the title, or none.
const Target* targetFor(const std::string& title);
const std::string& menuCaption();
// The menu's activity bars, top to bottom.
const std::vector<Bar>& bars();
const TwipRect& exitRect();

// A window that counts something in its title (a round) is one window all
// the same: the title without its closing number.
std::string titleKey(const std::string& title);

} // namespace xmonkey
