// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of this activity's windows measured by the contrast test
// (tests/qt/label_contrast_test.cpp), with a typical caption for those the
// game fills in later. The "N1" to "N3" labels are left out: every window
// hides them as it loads and nothing shows them again.
#include "tests/qt/label_cases.h"
#include "core/activities/sequence/sequence.h"

namespace tallowby::testing {
namespace {

constexpr LabelCase kCases[] = {
    {sequence::kWindow, "lblquestion", TextSize::Large, "What number comes BEFORE this?"},
};
const AddLabelCases kAdded(kCases);

} // namespace
} // namespace tallowby::testing
