// SPDX-License-Identifier: GPL-3.0-or-later
#include "ordering_model.h"

#include <algorithm>

namespace tallowby::ordering {
namespace {

// The drop ranges of slots 1 to 10, tested against the numeral's top-left
// corner rather than the pointer or the slot pictures (which stand a little
// off the tiles below). All bounds exclusive.
struct Slot {
    float leftAbove, leftBelow;
    float insetLeft, flushLeft;
};
constexpr Slot kSlots[] = {
    {120, 900, 360, 120},     {960, 1785, 1200, 960},   {1800, 2625, 2040, 1800}, {2640, 3465, 2880, 2640},
    {3480, 4290, 3720, 3480}, {4320, 5145, 4560, 4320}, {5160, 6000, 5400, 5160}, {6000, 6840, 6240, 6000},
    {6840, 7600, 7080, 6840}, {7680, 8505, 7920, 7680},
};
constexpr float kDropBandAbove = 3840, kDropBandBelow = 4200;

} // namespace

Snap snapOf(int numeral) {
    return numeral == 10 ? Snap::Flush : numeral == 9 ? Snap::FlushInOwnSlot : Snap::Inset;
}

std::optional<int> slotAt(float left, float top) {
    if (!(top > kDropBandAbove && top < kDropBandBelow)) return std::nullopt;
    for (int slot = 1; slot <= 10; ++slot) {
        const Slot& s = kSlots[slot - 1];
        if (left > s.leftAbove && left < s.leftBelow) return slot;
    }
    return std::nullopt;
}

float snapLeft(int numeral, int slot) {
    const Slot& s = kSlots[slot - 1];
    switch (snapOf(numeral)) {
    case Snap::Inset:
        return s.insetLeft;
    case Snap::Flush:
        return s.flushLeft;
    case Snap::FlushInOwnSlot:
        return slot == numeral ? s.flushLeft : s.insetLeft;
    }
    return s.insetLeft;
}

void place(Board& board, int numeral, int slot) {
    board.lastSlot[numeral - 1] = slot;
}

bool inOwnSlot(const Board& board, int numeral) {
    return board.lastSlot[numeral - 1] == numeral;
}

bool allPlaced(const Board& board) {
    return std::none_of(board.lastSlot.begin(), board.lastSlot.end(), [](int slot) { return slot == 0; });
}

bool check(Board& board) {
    if (!allPlaced(board)) {
        board.revealing = false;
        return false;
    }
    board.revealing = true;
    int score = 0;
    for (int n = 1; n <= 10; ++n)
        score += inOwnSlot(board, n);
    board.score = score;
    return true;
}

RevealTick revealNext(Board& board) {
    RevealTick tick;
    const int v = --board.revealCounter;
    if (v < kRevealAtRest && v >= kRevealLast) {
        tick.tile = kRevealAtRest - v;
        board.tilesRevealed = std::max(board.tilesRevealed, tick.tile);
    }
    if (v == kRevealLast) {
        board.revealing = false;
        board.revealCounter = kRevealAtRest;
        tick.over = true;
    }
    return tick;
}

} // namespace tallowby::ordering
