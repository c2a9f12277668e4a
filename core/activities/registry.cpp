// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry.h"

#include "core/menu/main_menu.h"
#include "matching/matching_windows.h"
#include "ordering/ordering_windows.h"
#include "picking/picking_windows.h"
#include "sequence/sequence_windows.h"

namespace tallowby {
namespace {

using namespace main_menu;

constexpr Activity kActivities[] = {
    {"Number Matching", "nummatch", kTopBar, kTopBarSlide, defineMatchingWindows, "menu-number-matching.wav"},
    {"Numbers Out Of Order", "MissingNum", kSecondBar, kSecondBarSlide, defineOrderingWindows,
     "menu-numbers-out-of-order.wav"},
    {"Complete The Sequence", "Sequence", kThirdBar, kThirdBarSlide, defineSequenceWindows,
     "menu-complete-the-sequence.wav"},
    {"Number Picking", "NumberPicking", kBottomBar, kBottomBarSlide, definePickingWindows,
     "menu-number-picking.wav"},
};

} // namespace

std::span<const Activity> activities() {
    return kActivities;
}

} // namespace tallowby
