// SPDX-License-Identifier: GPL-3.0-or-later
// What the outside player (x_monkey) found in the real program, kept here
// through the harness so that it stays found. Built with AddressSanitizer
// (the sanitize preset), a use of freed memory fails these at once.
#include "core/menu/about.h"
#include "core/menu/main_menu.h"
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <string>

namespace tallowby::testing {
namespace {

std::string focused(Harness& h, const std::string& form) {
    const int i = h.keyboard.focus(h.form(form)).widget;
    return i < 0 ? "" : h.form(form).widgets()[i].def->name;
}

void focusOn(Harness& h, const std::string& form, const std::string& widget) {
    for (int i = 0; i < 64 && focused(h, form) != widget; ++i)
        h.key(form, Key::Tab);
    ASSERT_EQ(focused(h, form), widget) << "Tab does not reach " << form << "." << widget;
}

// Enter or Space on a button whose click closes its own window: the window
// and its keyboard focus are gone when the key's handling ends, and nothing
// of them may be read then (x_monkey's seeds 2, 3 and 5 met it at EXIT).
TEST(AKeyThatClosesItsOwnWindow, LeavesTheRestPlayable) {
    struct Case {
        const char* name;
        const char* window;
        const char* button;
        Key key;
    };
    const Case cases[] = {
        {"EXIT by Enter", main_menu::kWindow, main_menu::kExit, Key::Enter},
        {"EXIT by Space", main_menu::kWindow, main_menu::kExit, Key::Space},
        {"About's OK by Enter", about::kWindow, about::kClose, Key::Enter},
        {"About's OK by Space", about::kWindow, about::kClose, Key::Space},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        if (std::string(c.window) != main_menu::kWindow) h.click(main_menu::kWindow, main_menu::kAbout);
        ASSERT_TRUE(h.loaded(c.window));
        focusOn(h, c.window, c.button);
        h.key(c.window, c.key);
        EXPECT_FALSE(h.loaded(c.window));
        if (std::string(c.window) == main_menu::kWindow) {
            EXPECT_TRUE(h.app.ended());
            continue;
        }
        // The menu goes on answering the keys.
        focusOn(h, main_menu::kWindow, main_menu::kAbout);
        h.key(main_menu::kWindow, Key::Enter);
        EXPECT_TRUE(h.loaded("About"));
        EXPECT_TRUE(h.app.faults().empty());
    }
}

} // namespace
} // namespace tallowby::testing
