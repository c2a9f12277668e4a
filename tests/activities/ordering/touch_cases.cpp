// SPDX-License-Identifier: GPL-3.0-or-later
// The board in the touch test (tests/qt/touch_cases.h): numeral 1 carried by
// a finger from its place into the first slot, where it snaps in and counts.
#include "tests/qt/touch_cases.h"
#include "core/activities/ordering/ordering.h"

namespace tallowby::testing {
namespace {

// Grabbed at its middle (it starts at 5760, 720, 300 x 585), let go with its
// top-left corner at (500, 4000), well inside slot 1.
namespace board = ordering;
const AddTouchCase kAdded({board::kWindow, "oneimg", 5910, 1012, 650, 4292, 360, "oneanstxt", "1"});

} // namespace
} // namespace tallowby::testing
