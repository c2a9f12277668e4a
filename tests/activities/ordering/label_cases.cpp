// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of this activity's windows measured by the contrast test
// (tests/qt/label_contrast_test.cpp), with a typical caption for those the
// game fills in later. The "N1" to "N3" labels are left out: every window
// hides them as it loads and nothing shows them again.
#include "tests/qt/label_cases.h"
#include "core/activities/ordering/not_all_placed.h"
#include "core/activities/ordering/ordering.h"

namespace tallowby::testing {
namespace {

constexpr LabelCase kCases[] = {
    {ordering::kWindow, "Label1", TextSize::Normal, nullptr},
    {ordering::kWindow, "Label2", TextSize::Normal, nullptr},
    {ordering::kWindow, "endresultlbl", TextSize::Normal, "10"},
    {ordering::kWindow, "Label4", TextSize::Normal, nullptr},
    {not_all_placed::kWindow, "Label1", TextSize::Large, nullptr},
};
const AddLabelCases kAdded(kCases);

} // namespace
} // namespace tallowby::testing
