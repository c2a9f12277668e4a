// SPDX-License-Identifier: GPL-3.0-or-later
// A child holds the button on Complete The Sequence while the window goes
// (its close box, or the last banner closing it), and the pointer then
// travels, button still down, over a numeral of the ordering board or an
// apple of the tree behind it: nothing that was not pressed may follow.
// Or the window stays, and never hears its button come up.
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace tallowby::testing {
namespace {

struct Target {
    const char* name;
    const char* window;
    const char* picture;
    bool clickedBefore;  // an earlier click left a grab point behind
    float toLeft, toTop; // where a real drag would put its corner: a slot, the box
};

constexpr Target kTargets[] = {
    {"a numeral of the ordering board", "MissingNum", "oneimg", false, 400, 4000},
    {"an apple clicked earlier", "NumberPicking", "apple5", true, 4000, 5700},
};

struct Corner {
    float left, top;
    friend bool operator==(const Corner&, const Corner&) = default;
};
std::ostream& operator<<(std::ostream& os, const Corner& c) {
    return os << c.left << "," << c.top;
}

Corner cornerOf(Harness& h, const Target& t) {
    Picture p = h.form(t.window).picture(t.picture);
    return {p.left(), p.top()};
}

TEST(APressOutlivingItsWindow, MovesNothingThatWasNotPressed) {
    for (const Target& t : kTargets) {
        SCOPED_TRACE(t.name);
        Harness h;
        h.openActivity(t.window);
        const auto [x, y] = h.reachablePoint(t.window, t.picture);
        if (t.clickedBefore) {
            h.press(t.window, x, y);
            h.release(t.window, x, y);
        }
        const Corner home = cornerOf(h, t);

        h.openActivity("Sequence");
        const std::size_t cuesBefore = h.cues().size();
        const auto [sx, sy] = h.reachablePoint("Sequence", "Image1");
        h.press("Sequence", sx, sy);
        h.closeBox("Sequence");
        // The button still down, over the picture and on to where a drag
        // would have put it, then let go there.
        // Small steps, as a hand moves, so that a picture that wrongly
        // follows stays under the pointer all the way.
        const float dx = t.toLeft - home.left, dy = t.toTop - home.top;
        const int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy)) / 150) + 1;
        for (int step = 0; step <= steps; ++step)
            h.move(t.window, x + dx * step / steps, y + dy * step / steps);
        h.release(t.window, x + dx, y + dy);

        EXPECT_EQ(cornerOf(h, t), home);
        EXPECT_TRUE(h.form(t.window).picture(t.picture).visible());
        EXPECT_EQ(h.cues().size(), cuesBefore) << "nothing placed, nothing counted";
        if (std::string(t.window) == "NumberPicking") {
            EXPECT_EQ(h.form(t.window).textField("applecounttxt").text(), "0");
        }

        // A press on the picture itself drags it as ever.
        h.drag(t.window, t.picture, t.toLeft, t.toTop);
        EXPECT_NE(cornerOf(h, t), home);
        EXPECT_TRUE(h.app.faults().empty());
    }
}

// The window stays this time: minimised with the button down, it never
// hears the release, which the window system gives to another window. The
// next press comes with the buttons that are really down (the left alone);
// a click on a menu bar must open its activity as ever.
TEST(AReleaseNoWindowHeard, LeavesNothingHeld) {
    for (const int button : {kLeft, kRight, kMiddle}) {
        SCOPED_TRACE(button);
        Harness h;
        const auto [x, y] = h.reachablePoint("main", "Image6");
        h.press("main", x, y, button);
        h.app.pointerButtonsDown(kLeft);
        h.openActivity("nummatch");
        EXPECT_FALSE(h.app.isLoaded("About")) << "the press that was left behind clicked nothing";
        EXPECT_TRUE(h.app.faults().empty());
    }
}

} // namespace
} // namespace tallowby::testing
