// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of this activity's windows measured by the contrast test
// (tests/qt/label_contrast_test.cpp), with a typical caption for those the
// game fills in later. The "N1" to "N3" labels are left out: every window
// hides them as it loads and nothing shows them again.
#include "tests/qt/label_cases.h"
#include "core/activities/ordering/message.h"
#include "core/activities/ordering/missing_num.h"

namespace tallowby::testing {
namespace {

constexpr LabelCase kCases[] = {
    {numbers_out_of_order::kWindow, "Label1", TextSize::Normal, nullptr},
    {numbers_out_of_order::kWindow, "Label2", TextSize::Normal, nullptr},
    {numbers_out_of_order::kWindow, "endresultlbl", TextSize::Normal, "10"},
    {numbers_out_of_order::kWindow, "Label4", TextSize::Normal, nullptr},
    {not_all_placed::kWindow, "Label1", TextSize::Large, nullptr},
};
const AddLabelCases kAdded(kCases);

} // namespace
} // namespace tallowby::testing
