// SPDX-License-Identifier: GPL-3.0-or-later
// A child holds the button on one window while it goes (its close box), and
// the pointer then travels, button still down, over a picture that can be
// dragged in an activity behind it: nothing that was not pressed may
// follow. Or the window stays, and never hears its button come up.
#include "core/activities/registry.h"
#include "core/menu/about.h"
#include "core/menu/main_menu.h"
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace tallowby::testing {
namespace {

// Everything the window shows and holds, to see that nothing changed.
using Look = std::vector<std::tuple<float, float, bool, std::string>>;
Look lookOf(const Form& f) {
    Look look;
    for (const WidgetState& w : f.widgets())
        look.emplace_back(w.rect.left, w.rect.top, w.visible, w.text);
    return look;
}

TEST(APressOutlivingItsWindow, MovesNothingThatWasNotPressed) {
    int targets = 0;
    for (const Activity& a : activities()) {
        for (const bool clickedBefore : {false, true}) { // an earlier click may leave a grab point behind
            Harness h;
            h.openActivity(a.window);
            const std::string picture = draggablePicture(h.app, h.form(a.window));
            if (picture.empty()) continue;
            SCOPED_TRACE(std::string(a.window) + "." + picture + (clickedBefore ? ", clicked before" : ""));
            targets += !clickedBefore;
            const auto [x, y] = h.reachablePoint(a.window, picture);
            if (clickedBefore) {
                h.press(a.window, x, y);
                h.release(a.window, x, y);
            }
            Picture p = h.form(a.window).picture(picture);
            const float homeLeft = p.left(), homeTop = p.top();
            const Look before = lookOf(h.form(a.window));

            h.click(main_menu::kWindow, main_menu::kAbout);
            const std::size_t cuesBefore = h.cues().size();
            const auto [sx, sy] = h.reachablePoint(about::kWindow, about::kPanel);
            h.press(about::kWindow, sx, sy);
            h.closeBox(about::kWindow);
            // The button still down, over the picture and across the window to
            // its middle, then let go there. Small steps, as a hand moves, so
            // that a picture that wrongly follows stays under the pointer.
            const Form& f = h.form(a.window);
            const float dx = static_cast<float>(f.width()) / 2 - x,
                        dy = static_cast<float>(f.height()) / 2 - y;
            const int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy)) / 150) + 1;
            for (int step = 0; step <= steps; ++step)
                h.move(a.window, x + dx * step / steps, y + dy * step / steps);
            h.release(a.window, x + dx, y + dy);

            EXPECT_TRUE(lookOf(h.form(a.window)) == before) << "the window changed";
            EXPECT_TRUE(p.visible());
            EXPECT_EQ(h.cues().size(), cuesBefore) << "nothing placed, nothing counted";

            // A press on the picture itself drags it as ever.
            h.drag(a.window, picture, homeLeft + dx, homeTop + dy);
            EXPECT_NE(std::make_pair(p.left(), p.top()), std::make_pair(homeLeft, homeTop));
            EXPECT_TRUE(h.app.faults().empty());
        }
    }
    EXPECT_GE(targets, 2) << "activities with pictures to drag";
}

// The window stays this time: minimised with the button down, it never
// hears the release, which the window system gives to another window. The
// next press comes with the buttons that are really down (the left alone);
// a click on a menu bar must open its activity as ever.
TEST(AReleaseNoWindowHeard, LeavesNothingHeld) {
    for (const int button : {kLeft, kRight, kMiddle}) {
        SCOPED_TRACE(button);
        Harness h;
        const auto [x, y] = h.reachablePoint(main_menu::kWindow, main_menu::kAbout);
        h.press(main_menu::kWindow, x, y, button);
        h.app.pointerButtonsDown(kLeft);
        h.openActivity(activities().front().window);
        EXPECT_FALSE(h.app.isLoaded(about::kWindow)) << "the press that was left behind clicked nothing";
        EXPECT_TRUE(h.app.faults().empty());
    }
}

} // namespace
} // namespace tallowby::testing
