// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of this activity's windows measured by the contrast test
// (tests/qt/label_contrast_test.cpp), with a typical caption for those the
// game fills in later. The "N1" to "N3" labels are left out: every window
// hides them as it loads and nothing shows them again.
#include "tests/qt/label_cases.h"
#include "core/activities/picking/picking.h"
#include "core/activities/picking/results.h"

namespace tallowby::testing {
namespace {

constexpr LabelCase kCases[] = {
    {picking::kWindow, "Label1", TextSize::Normal, nullptr},
    {picking::kWindow, "Label7", TextSize::Large, nullptr},
    {picking::kWindow, "Label5", TextSize::Normal, nullptr},
    {picking::kWindow, "endresultlbl", TextSize::Normal, "10"},
    {picking::kWindow, "Label4", TextSize::Normal, nullptr},
    {picking::kWindow, "picktxtlbl", TextSize::Normal, "10"},
    {picking::kWindow, "Label6", TextSize::Normal, nullptr},
    {picking_results::kWindow, "Label1", TextSize::Large, nullptr},
};
const AddLabelCases kAdded(kCases);

} // namespace
} // namespace tallowby::testing
