// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the game as every front end (the desktop, the web page, the
// harness) starts and plays it: the windows defined, the engine and its
// keyboard, and the steps around an outside event that each front end would
// otherwise repeat. A front end turns its toolkit's events into these calls
// and paints what Forms holds; it decides nothing here.
#pragma once

#include "core/forms/forms.h"
#include "core/forms/keyboard.h"
#include "core/language/translation.h"

#include <functional>
#include <string>

namespace tallowby {

class Session {
  public:
    // Every window of the game defined; none loaded until start().
    Session(Platform& platform, TimerClock& clock);
    // Only the windows `define` gives (the engine's and the front end's tests).
    Session(Platform& platform, TimerClock& clock, const std::function<void(Forms&)>& define);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The menu, loaded and shown.
    void start();

    Forms& forms() { return forms_; }
    const Forms& forms() const { return forms_; }
    Keyboard& keyboard() { return keyboard_; }
    const Keyboard& keyboard() const { return keyboard_; }

    // The language the front ends show, name and say the game's texts in;
    // English, the game's own, until another is set. The windows and their
    // rules stay as they are: a front end translates as it shows a text.
    const Translation& translation() const { return *translation_; }
    // The voice speaks it from its next phrase.
    void setLanguage(const Language& language) {
        translation_ = &Translation::builtIn(language);
        forms_.voice().setLanguage(language.code);
    }

    // The mouse (or a pen) pressed `button` at (x, y), twips of `window`'s
    // client area; `buttonsDown` are those the toolkit says are down now,
    // which lets go of any it missed the release of.
    void pressed(const std::string& window, int button, int buttonsDown, bool shift, float x, float y);
    // A finger (or a pen) touching down: it arrives as it presses, with no
    // hover before.
    void fingerDown(const std::string& window, int button, int buttonsDown, bool shift, float x, float y);
    void moved(const std::string& window, int buttons, bool shift, float x, float y) {
        forms_.pointerMove(window, buttons, shift, x, y);
    }
    void released(const std::string& window, int button, bool shift, float x, float y) {
        forms_.pointerRelease(window, button, shift, x, y);
    }
    // A game key pressed while `window` has the keyboard; `repeat` when the
    // key is held and the system repeats it. `buttonsDown` tells the
    // buttons really down, asked only when no picture is held by the keys;
    // empty when a finger holds the pointer, whose press stays.
    void key(const std::string& window, Key key, bool shift, bool repeat,
             const std::function<int()>& buttonsDown);
    // Whether a key held down acts again as the system repeats it: held
    // arrows walk a picture on; Enter, Space and Tab act once.
    static bool repeats(Key key) { return key != Key::Tab && key != Key::Enter && key != Key::Space; }

  private:
    // The real pointer went down: the keys let go of what they held first.
    // False when that ended the game or closed the window.
    bool pointerUsed(const std::string& window);

    Forms forms_;
    Keyboard keyboard_{forms_};
    const Translation* translation_ = &Translation::builtIn(english());
};

} // namespace tallowby
