// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers Out Of Order's state and rules, apart from its window: where each
// numeral was last put, the score, and the reveal of the right order.
#pragma once

#include <array>
#include <optional>

namespace tallowby::ordering {

// The reveal's counter rests at 20 and counts down to 10, one tile per tick.
inline constexpr int kRevealAtRest = 20;
inline constexpr int kRevealLast = 10;

struct Board {
    // The slot (1 to 10) where numeral n + 1 was last put; 0 while never.
    // A numeral dragged out again keeps it.
    std::array<int, 10> lastSlot{};
    std::optional<int> score; // from the last check that found all placed
    bool revealing = false;
    int revealCounter = kRevealAtRest;
    int tilesRevealed = 0; // answer tiles 1 to this show the right order
};

// Where a numeral sits once it lands in a slot: 240 twips in from the left
// edge of the answer tile below, or flush with that edge.
enum class Snap { Inset, Flush, FlushInOwnSlot };
// Numeral 10 is too wide for the inset; numeral 9 sits flush in its own
// slot and inset in all the others.
Snap snapOf(int numeral);

// The slot whose drop range holds a released numeral's top-left corner,
// if any; the gaps between some ranges take no numeral.
std::optional<int> slotAt(float left, float top);
// The left edge a numeral snaps to in a slot; its top is kSlotTop.
float snapLeft(int numeral, int slot);
inline constexpr float kSlotTop = 3840;

void place(Board& board, int numeral, int slot);
bool inOwnSlot(const Board& board, int numeral);
bool allPlaced(const Board& board);

// Check My Answer: false, and no reveal, while a numeral has never been
// placed; otherwise the score of the numerals last placed in their own slot,
// wherever they lie now, and the reveal runs (on where it is, if running).
bool check(Board& board);

// One tick of the reveal: the answer tile it turns over (0 for none) and
// whether the reveal has ended, its counter back at rest.
struct RevealTick {
    int tile = 0;
    bool over = false;
};
RevealTick revealNext(Board& board);

} // namespace tallowby::ordering
