// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of this activity's windows measured by the contrast test
// (tests/qt/label_contrast_test.cpp), with a typical caption for those the
// game fills in later. The "N1" to "N3" labels are left out: every window
// hides them as it loads and nothing shows them again.
#include "tests/qt/label_cases.h"
#include "core/activities/matching/matching.h"

namespace tallowby::testing {
namespace {

constexpr LabelCase kCases[] = {
    {matching::kWindow, "Label3", TextSize::Normal, nullptr},
    {matching::kWindow, "Label5", TextSize::Normal, nullptr},
    {matching::kWindow, "Label6", TextSize::Normal, nullptr},
    {matching::kWindow, "Label7", TextSize::Normal, nullptr},
    {matching::kWindow, "Label8", TextSize::Normal, nullptr},
    {matching::kWindow, "Label1", TextSize::Large, nullptr},
    {matching::kWindow, "Label2", TextSize::Large, nullptr},
    {matching::kWindow, "numcountlbl", TextSize::Large, "10"},
};
const AddLabelCases kAdded(kCases);

} // namespace
} // namespace tallowby::testing
