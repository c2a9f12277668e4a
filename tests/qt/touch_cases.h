// SPDX-License-Identifier: GPL-3.0-or-later
// A picture carried by a finger on the real window, for the full-screen and
// touch test (full_screen_test.cpp): from where it is grabbed to where it is
// let go (twips), and what the window then holds. Each activity with
// something to carry lists it beside its tests
// (tests/activities/<name>/touch_cases.cpp), added here when the program
// starts.
#pragma once

#include <vector>

namespace tallowby::testing {

struct TouchCase {
    const char* window;
    const char* picture;
    float fromX, fromY, toX, toY;
    float leftAfter;          // where the picture stands once let go
    const char *field, *text; // and a field that counts it
};

inline std::vector<TouchCase>& touchCases() {
    static std::vector<TouchCase> cases;
    return cases;
}

struct AddTouchCase {
    explicit AddTouchCase(const TouchCase& c) { touchCases().push_back(c); }
};

} // namespace tallowby::testing
