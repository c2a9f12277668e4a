// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers Out Of Order in the benchmarks (bench/): Start Over.
#include "activities/ordering/missing_num.h"
#include "bench/cases.h"

namespace tallowby::testing {
namespace {

namespace board = numbers_out_of_order;

constexpr ReloadCase kReloads[] = {{"start_over", board::kWindow, nullptr, board::kStartOver}};
const AddBenchCases kAdded(kReloads, {});

} // namespace
} // namespace tallowby::testing
