// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's state, the bars' slide, and its rule; no widgets here.
#pragma once

namespace tallowby::main_menu {

// The countdown rests at kCountdownIdle; each tick of any sliding bar lowers
// it by one. From kSlideFirst down to kSlideLast the ticking bar stands
// kSlideStep further right for each step below kSlideFirst, starting at
// kSlideStartLeft; at kSlideEnd it goes home and its activity opens: 71
// ticks in all.
inline constexpr int kCountdownIdle = 8;
inline constexpr int kSlideFirst = 7;
inline constexpr int kSlideLast = -62;
inline constexpr int kSlideEnd = -63;
inline constexpr float kSlideStartLeft = 1900;
inline constexpr float kSlideStep = 100;

struct Slide {
    // Shared by every bar sliding at once, so two bars at once each move in
    // bigger steps.
    int countdown = kCountdownIdle;
};

// What one tick does to the bar whose timer ticked.
struct SlideTick {
    enum class Bar { Stays, Moves, Arrives };
    Bar bar = Bar::Stays;
    float left = 0; // where a bar that moves now stands
};

// One tick of a bar's slide; an arrival puts the countdown back to rest.
SlideTick tickSlide(Slide& slide);

} // namespace tallowby::main_menu
