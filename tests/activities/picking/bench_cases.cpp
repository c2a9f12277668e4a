// SPDX-License-Identifier: GPL-3.0-or-later
// Number Picking in the benchmarks (bench/): Play Again after a check.
#include "bench/cases.h"
#include "core/activities/picking/picking.h"

namespace tallowby::testing {
namespace {

namespace tree = picking;

constexpr ReloadCase kReloads[] = {{"play_again", tree::kWindow, tree::kCheckMyAnswer, tree::kPlayAgain}};
const AddBenchCases kAdded(kReloads, {});

} // namespace
} // namespace tallowby::testing
