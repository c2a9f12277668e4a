// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_menu_model.h"

namespace tallowby::main_menu {

SlideTick tickSlide(Slide& slide) {
    const int n = --slide.countdown;
    if (n <= kSlideFirst && n >= kSlideLast)
        return {SlideTick::Bar::Moves, kSlideStartLeft + kSlideStep * static_cast<float>(kSlideFirst - n)};
    if (n == kSlideEnd) {
        slide.countdown = kCountdownIdle;
        return {SlideTick::Bar::Arrives, 0};
    }
    return {};
}

} // namespace tallowby::main_menu
