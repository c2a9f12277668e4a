// SPDX-License-Identifier: GPL-3.0-or-later
// The labels a child gets to see whose text stands on artwork, for the
// contrast test (label_contrast_test.cpp). Each activity lists its own
// windows' labels beside its tests (tests/activities/<name>/label_cases.cpp),
// added here when the program starts.
#pragma once

#include <span>
#include <vector>

namespace tallowby::testing {

// Text of 14 pt bold or 18 pt and more counts as large and needs less.
enum class TextSize { Normal, Large };

struct LabelCase {
    const char* window;
    const char* label;
    TextSize size;
    const char* caption; // shown for the measure; nullptr keeps the table's own
};

inline std::vector<LabelCase>& labelCases() {
    static std::vector<LabelCase> cases;
    return cases;
}

// A static object of this type adds a window's cases before main.
struct AddLabelCases {
    explicit AddLabelCases(std::span<const LabelCase> cases) {
        labelCases().insert(labelCases().end(), cases.begin(), cases.end());
    }
};

} // namespace tallowby::testing
