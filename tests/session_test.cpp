// SPDX-License-Identifier: GPL-3.0-or-later
// What every front end does around an outside event, through the Session:
// a held key acts again only where it walks, a press first lets go of what
// the keys hold and of a button whose release nobody heard.
#include "core/activities/registry.h"
#include "core/menu/main_menu.h"
#include "tests/harness/keys.h"

#include <gtest/gtest.h>

#include <string>

namespace tallowby::testing {
namespace {

TEST(Session, AHeldKeyActsAgainOnlyWhereItWalks) {
    const struct {
        Key key;
        bool repeat, moves, clicks;
    } cases[] = {
        {Key::Tab, false, true, false},   {Key::Tab, true, false, false},   {Key::Down, true, true, false},
        {Key::Up, true, true, false},     {Key::Enter, true, false, false}, {Key::Space, true, false, false},
        {Key::Enter, false, false, true},
    };
    for (const auto& c : cases) {
        Harness h;
        Keys keys{h};
        keys.focusOn(main_menu::kWindow, main_menu::kTopBar);
        h.session.key(main_menu::kWindow, c.key, false, c.repeat, [] { return 0; });
        const std::string label = std::to_string(static_cast<int>(c.key)) + (c.repeat ? " held" : "");
        EXPECT_EQ(keys.focused(main_menu::kWindow) != main_menu::kTopBar, c.moves) << label;
        EXPECT_EQ(!h.cues().empty(), c.clicks) << label;
    }
}

TEST(Session, APressLetsGoOfAButtonWhoseReleaseNobodyHeard) {
    for (const bool told : {true, false}) {
        Harness h;
        const auto [ax, ay] = h.reachablePoint(main_menu::kWindow, main_menu::kAbout);
        h.session.pressed(main_menu::kWindow, kRight, kRight, false, ax, ay); // its release goes astray
        const auto [bx, by] = h.reachablePoint(main_menu::kWindow, main_menu::kTopBar);
        h.session.pressed(main_menu::kWindow, kLeft, told ? kLeft : kLeft | kRight, false, bx, by);
        h.session.released(main_menu::kWindow, kLeft, false, bx, by);
        EXPECT_EQ(h.cues().size(), told ? 1u : 0u)
            << (told ? "the bar is clicked" : "the right button holds");
    }
}

TEST(Session, APressOrAFingerLetsGoOfWhatTheKeysHold) {
    // The first activity with a picture to carry.
    for (const Activity& a : activities()) {
        Harness probe;
        probe.openActivity(a.window);
        if (draggablePicture(probe.app, probe.form(a.window)).empty()) continue;
        for (const bool finger : {false, true}) {
            Harness h;
            h.openActivity(a.window);
            Keys keys{h};
            keys.focusOn(a.window, draggablePicture(h.app, h.form(a.window)));
            h.key(a.window, Key::Space);
            ASSERT_TRUE(h.keyboard.holding()) << a.window;
            if (finger)
                h.session.fingerDown(a.window, kLeft, kLeft, false, 30, 30);
            else
                h.session.pressed(a.window, kLeft, kLeft, false, 30, 30);
            EXPECT_FALSE(h.keyboard.holding()) << a.window << (finger ? " finger" : " mouse");
            EXPECT_EQ(h.keyboard.focus(h.form(a.window)).ring, std::nullopt) << "the ring hides";
        }
        return;
    }
    FAIL() << "no activity has a picture to carry";
}

} // namespace
} // namespace tallowby::testing
