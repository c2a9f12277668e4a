// SPDX-License-Identifier: GPL-3.0-or-later
// Number Picking's state and rules, apart from its window: the number on
// the trunk, the apples in the box, and what Check My Answer showed.
#pragma once

#include "core/activities/deck.h"

#include <array>
#include <optional>

namespace tallowby::picking {

struct Tree {
    QuestionDeck deck;            // the key drawn is the number on the trunk
    std::array<bool, 10> inBox{}; // by apple, 1 to 10
    // Since the window loaded: an apple let go (the running count shows), and
    // any answer shown (the apples' fields show "0" or "1" rather than "").
    bool released = false;
    bool answered = false;
    // The results panel, with the count as Check My Answer found it.
    std::optional<int> pickedAtCheck;
};

// Where a released apple counts as in the box, tested on its own top-left
// corner, all bounds exclusive.
bool inDropZone(float left, float top);

// A full deck of the ten keys and one drawn: the number on the trunk. The
// nine keys left are never drawn; Play Again loads the window afresh.
void askNumber(Tree& tree, float r);
// The number asked, 1 to 10; 0 before the draw.
int askedNumber(const Tree& tree);
int applesInBox(const Tree& tree);
// An apple let go, in the box or not. One in the box stays there: hidden,
// it can no longer be picked up, so the count never falls.
void release(Tree& tree, int apple, bool landed);
// The count beside the number, for the child and the adult to judge; the
// game judges nothing, and the apples stay in play.
void check(Tree& tree);

} // namespace tallowby::picking
