// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game, headless: a recording platform, a virtual clock, and the
// child's mouse. Queries never load a window; only the game's own touches do.
#pragma once

#include "core/forms/forms.h"
#include "core/forms/keyboard.h"
#include "core/session.h"
#include "tests/fakes/recording_platform.h"
#include "virtual_clock.h"

#include <string>
#include <utility>
#include <vector>

namespace tallowby::testing {

class Harness {
  public:
    // Defines every window and starts the menu, as the program does.
    Harness();
    // Defines the given windows only and starts none (engine tests).
    explicit Harness(std::vector<FormDef> windows);

    // The loaded window; throws when it is not loaded (no touch).
    Form& form(const std::string& name);
    bool loaded(const std::string& name) const { return app.isLoaded(name); }
    bool visible(const std::string& name) const;

    // A point inside the widget where the pointer reaches it; throws when
    // the widget cannot be reached (hidden, parked, covered).
    std::pair<float, float> reachablePoint(const std::string& form, const std::string& widget);

    void click(const std::string& form, const std::string& widget);
    void clickAt(const std::string& form, float x, float y);
    void press(const std::string& form, float x, float y, int button = kLeft, bool shift = false);
    void move(const std::string& form, float x, float y, int buttons = kLeft, bool shift = false);
    void release(const std::string& form, float x, float y, int button = kLeft, bool shift = false);
    // Presses the picture, moves in steps until its top-left corner is at
    // (toLeft, toTop), releases.
    void drag(const std::string& form, const std::string& widget, float toLeft, float toTop);
    void closeBox(const std::string& form) { app.closeBox(form); }
    // An activity opened as the child opens it: a click on its menu bar, then
    // the bar's slide until its window is in front.
    void openActivity(const std::string& window);
    // The menu bar that opens the activity with this window; throws when
    // there is none.
    static const char* barOf(const std::string& window);
    // Ticks of the clock until the window is in front (after its bar was
    // clicked, or entered by keys); throws when it never comes.
    void tickUntilInFront(const std::string& window);
    // A key pressed while the window has the keyboard.
    void key(const std::string& form, Key k, bool shift = false) { keyboard.keyPressed(form, k, shift); }
    void advance(long long ms) { clock.advance(ms); }
    // Random values that make the next draws from a deck holding these keys,
    // in this order, take the given keys one after the other; found with the
    // deck's own rule, so the tests never copy it.
    void willDraw(std::vector<int> deck, const std::vector<int>& keys);

    // Cue file names played so far, without the program directory.
    std::vector<std::string> cues() const;
    // Phrases spoken so far, each as its file names joined by spaces; throws
    // when a file is not in the phrase table or not in the voice folder.
    std::vector<std::string> spoken() const;

    RecordingPlatform platform;
    VirtualClock clock;
    Session session;
    Forms& app = session.forms();
    Keyboard& keyboard = session.keyboard();
};

// A picture in view that a press at its centre picks up, to drag: the one
// furthest left, so that a drag of up to 3000 twips to the right stays on
// the window. Empty when the window has none.
std::string draggablePicture(const Forms& app, const Form& f);

} // namespace tallowby::testing
