// SPDX-License-Identifier: GPL-3.0-or-later
#include "picking_model.h"

#include <algorithm>
#include <string_view>

namespace tallowby::picking {
namespace {

// The question keys; key k puts the numeral k on the trunk.
constexpr std::array<std::string_view, 10> kKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// It shares the box's left and top edges but stops 900 twips in from them,
// short of the box's right and bottom edges.
constexpr float kDropLeft = 3600, kDropRight = 4500;
constexpr float kDropTop = 5280, kDropBottom = 6180;

} // namespace

bool inDropZone(float left, float top) {
    return top > kDropTop && top < kDropBottom && left > kDropLeft && left < kDropRight;
}

void askNumber(Tree& tree, float r) {
    tree.deck.forgetDrawn();
    tree.deck.add(kKeys);
    tree.deck.draw(r);
}

int askedNumber(const Tree& tree) {
    for (int k = 1; k <= 10; ++k)
        if (tree.deck.drawn() == kKeys[k - 1]) return k;
    return 0;
}

int applesInBox(const Tree& tree) {
    return static_cast<int>(std::count(tree.inBox.begin(), tree.inBox.end(), true));
}

void release(Tree& tree, int apple, bool landed) {
    if (landed) tree.inBox[apple - 1] = true;
    tree.released = true;
    tree.answered = true;
}

void check(Tree& tree) {
    tree.answered = true;
    tree.pickedAtCheck = applesInBox(tree);
}

} // namespace tallowby::picking
