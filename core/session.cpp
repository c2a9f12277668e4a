// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "core/menu/main_menu.h"
#include "core/windows.h"

namespace tallowby {

Session::Session(Platform& platform, TimerClock& clock) : Session(platform, clock, defineAllWindows) {}

Session::Session(Platform& platform, TimerClock& clock, const std::function<void(Forms&)>& define)
    : forms_(platform, clock) {
    define(forms_);
}

void Session::start() {
    forms_.start(main_menu::kWindow);
}

bool Session::pointerUsed(const std::string& window) {
    keyboard_.mouseUsed();
    // Letting a held picture go may have ended the game or closed this window.
    return !forms_.ended() && forms_.find(window);
}

void Session::pressed(const std::string& window, int button, int buttonsDown, bool shift, float x, float y) {
    if (!pointerUsed(window)) return;
    forms_.pointerButtonsDown(buttonsDown);
    forms_.pointerPress(window, button, shift, x, y);
}

void Session::fingerDown(const std::string& window, int button, int buttonsDown, bool shift, float x,
                         float y) {
    if (!pointerUsed(window)) return;
    forms_.pointerMove(window, 0, false, x, y);
    forms_.pointerButtonsDown(buttonsDown);
    forms_.pointerPress(window, button, shift, x, y);
}

void Session::key(const std::string& window, Key key, bool shift, bool repeat,
                  const std::function<int()>& buttonsDown) {
    if (repeat && !repeats(key)) return;
    // A button let go while its window was minimised is up by now, and must
    // not keep the click of Enter or Space. A picture the keys or a finger
    // hold is held by no button, and stays.
    if (!keyboard_.holding() && buttonsDown) forms_.pointerButtonsDown(buttonsDown());
    keyboard_.keyPressed(window, key, shift);
}

} // namespace tallowby
