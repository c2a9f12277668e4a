// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a child presses to play with the keyboard alone, for the tests
// that play a window to its end that way.
#pragma once

#include "harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tallowby::testing {

// The keys a child presses to reach and use a widget.
struct Keys {
    Harness& h;

    std::string focused(const std::string& form) {
        const int i = h.keyboard.focus(h.form(form)).widget;
        return i < 0 ? "" : h.form(form).widgets()[i].def->name;
    }
    // Tab until the widget has the focus; fails when Tab never gets there.
    void focusOn(const std::string& form, const std::string& widget) {
        for (int i = 0; i < 64 && focused(form) != widget; ++i)
            h.key(form, Key::Tab);
        ASSERT_EQ(focused(form), widget) << "Tab does not reach " << form << "." << widget;
    }
    void enter(const std::string& form, const std::string& widget) {
        focusOn(form, widget);
        h.key(form, Key::Enter);
    }
    // Picks the picture up with Space, walks it with the arrows (big steps,
    // then Shift for the last pixels) and puts it down with Space.
    void carry(const std::string& form, const std::string& widget, float toLeft, float toTop) {
        focusOn(form, widget);
        Picture p = h.form(form).picture(widget);
        h.key(form, Key::Space);
        walk(form, toLeft - p.left(), Key::Right, Key::Left);
        walk(form, toTop - p.top(), Key::Down, Key::Up);
        h.key(form, Key::Space);
    }
    void walk(const std::string& form, float by, Key forward, Key back) {
        const Key k = by >= 0 ? forward : back;
        const float distance = std::abs(by);
        const int big = static_cast<int>(distance / Keyboard::kStep);
        const int fine =
            static_cast<int>(std::lround((distance - big * Keyboard::kStep) / Keyboard::kFineStep));
        for (int i = 0; i < big; ++i)
            h.key(form, k);
        for (int i = 0; i < fine; ++i)
            h.key(form, k, true);
    }
};

} // namespace tallowby::testing
