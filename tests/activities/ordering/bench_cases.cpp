// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers Out Of Order in the benchmarks (bench/): Start Over.
#include "bench/cases.h"
#include "core/activities/ordering/ordering.h"

namespace tallowby::testing {
namespace {

namespace board = ordering;

constexpr ReloadCase kReloads[] = {{"start_over", board::kWindow, nullptr, board::kStartOver}};
const AddBenchCases kAdded(kReloads, {});

} // namespace
} // namespace tallowby::testing
