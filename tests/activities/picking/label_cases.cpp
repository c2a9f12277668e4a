// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of this activity's windows measured by the contrast test
// (tests/qt/label_contrast_test.cpp), with a typical caption for those the
// game fills in later. The "N1" to "N3" labels are left out: every window
// hides them as it loads and nothing shows them again.
#include "tests/qt/label_cases.h"
#include "core/activities/picking/number_picking.h"
#include "core/activities/picking/numpickresult.h"

namespace tallowby::testing {
namespace {

constexpr LabelCase kCases[] = {
    {number_picking::kWindow, "Label1", TextSize::Normal, nullptr},
    {number_picking::kWindow, "Label7", TextSize::Large, nullptr},
    {number_picking::kWindow, "Label5", TextSize::Normal, nullptr},
    {number_picking::kWindow, "endresultlbl", TextSize::Normal, "10"},
    {number_picking::kWindow, "Label4", TextSize::Normal, nullptr},
    {number_picking::kWindow, "picktxtlbl", TextSize::Normal, "10"},
    {number_picking::kWindow, "Label6", TextSize::Normal, nullptr},
    {picking_results::kWindow, "Label1", TextSize::Large, nullptr},
};
const AddLabelCases kAdded(kCases);

} // namespace
} // namespace tallowby::testing
