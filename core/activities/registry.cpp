// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry.h"

#include "matching/matching_windows.h"
#include "ordering/ordering_windows.h"
#include "picking/picking_windows.h"
#include "sequence/sequence_windows.h"
// scripts/new_activity.sh adds a new activity's header above this line.

namespace tallowby {
namespace {

// In the menu's order, top to bottom.
constexpr Activity kActivities[] = {
    {"Number Matching", "nummatch", defineMatchingWindows, "menu-number-matching.wav"},
    {"Numbers Out Of Order", "MissingNum", defineOrderingWindows, "menu-numbers-out-of-order.wav"},
    {"Complete The Sequence", "Sequence", defineSequenceWindows, "menu-complete-the-sequence.wav"},
    {"Number Picking", "NumberPicking", definePickingWindows, "menu-number-picking.wav"},
    // scripts/new_activity.sh adds a new activity's line above this one.
};

} // namespace

std::span<const Activity> activities() {
    return kActivities;
}

} // namespace tallowby
