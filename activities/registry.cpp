// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry.h"

#include "matching/matching_windows.h"
#include "ordering/ordering_windows.h"
#include "picking/picking_windows.h"
#include "sequence/sequence_windows.h"

namespace tallowby {
namespace {

constexpr const char* kSlots[] = {"Image2", "Image3", "Image4", "Image5",  "Image6",
                                  "Image7", "Image8", "Image9", "Image10", "Image11"};
constexpr const char* kAppleBox[] = {"Image5"};

constexpr Activity kActivities[] = {
    {"Number Matching",
     "nummatch",
     "Image3",
     "movetimer",
     defineMatchingWindows,
     {},
     nullptr,
     "menu-number-matching.wav"},
    {"Numbers Out Of Order", "MissingNum", "Image4", "movetimer2", defineOrderingWindows, kSlots, "Image12",
     "menu-numbers-out-of-order.wav"},
    {"Complete The Sequence",
     "Sequence",
     "Image5",
     "movetimer3",
     defineSequenceWindows,
     {},
     nullptr,
     "menu-complete-the-sequence.wav"},
    {"Number Picking", "NumberPicking", "Image7", "movetimer4", definePickingWindows, kAppleBox, "checkans",
     "menu-number-picking.wav"},
};

} // namespace

std::span<const Activity> activities() {
    return kActivities;
}

} // namespace tallowby
