// SPDX-License-Identifier: GPL-3.0-or-later
// The bars' slide as a rule over its countdown, without the menu's window.
#include "core/menu/main_menu_model.h"

#include <gtest/gtest.h>

namespace tallowby::testing {
namespace {

using main_menu::Slide;
using main_menu::SlideTick;
using Bar = SlideTick::Bar;

TEST(SlideModel, EachTickLowersTheCountdownAndPlacesTheBarThatTicked) {
    const struct {
        int before;
        Bar bar;
        float left; // for a bar that moves
        int after;
    } cases[] = {
        {8, Bar::Moves, 1900, 7}, // the first tick of a slide
        {7, Bar::Moves, 2000, 6}, // a second bar joining shares the countdown
        {-61, Bar::Moves, 8800, -62},
        {-62, Bar::Arrives, 0, 8}, // the 71st tick: home, and the countdown rests
        {9, Bar::Stays, 0, 8},     // above the slide: nothing moves yet
    };
    for (const auto& c : cases) {
        Slide slide{c.before};
        const SlideTick tick = main_menu::tickSlide(slide);
        EXPECT_EQ(tick.bar, c.bar) << "from " << c.before;
        if (c.bar == Bar::Moves) {
            EXPECT_EQ(tick.left, c.left) << "from " << c.before;
        }
        EXPECT_EQ(slide.countdown, c.after) << "from " << c.before;
    }
}

TEST(SlideModel, OneBarAloneMovesSeventyTimesThenArrives) {
    Slide slide;
    float last = 1800;
    for (int k = 1; k <= 70; ++k) {
        const SlideTick tick = main_menu::tickSlide(slide);
        ASSERT_EQ(tick.bar, Bar::Moves) << "tick " << k;
        ASSERT_EQ(tick.left, last + 100) << "tick " << k;
        last = tick.left;
    }
    EXPECT_EQ(main_menu::tickSlide(slide).bar, Bar::Arrives);
    EXPECT_EQ(slide.countdown, Slide{}.countdown) << "ready for the next slide";
}

TEST(SlideModel, TwoBarsTakingTurnsEachArriveWithinHalfTheTicks) {
    // Both timers lower the one countdown, so the bar that reaches the end
    // does so after 36 of its own ticks, and stands 200 further each time.
    Slide slide;
    const SlideTick firstA = main_menu::tickSlide(slide);
    const SlideTick firstB = main_menu::tickSlide(slide);
    const SlideTick secondA = main_menu::tickSlide(slide);
    EXPECT_EQ(secondA.left - firstA.left, 200);
    EXPECT_EQ(firstB.left, 2000);
    int ticks = 3;
    while (main_menu::tickSlide(slide).bar != Bar::Arrives)
        ++ticks;
    EXPECT_EQ(ticks + 1, 71) << "one countdown for both";
}

} // namespace
} // namespace tallowby::testing
