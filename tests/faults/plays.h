// SPDX-License-Identifier: GPL-3.0-or-later
// The plays of the faults test (faults_test.cpp): together they sound every
// cue. Each activity lists its own beside its tests
// (tests/activities/<name>/faults_play.cpp), added here when the program
// starts; they are played in the registry's order of their windows.
#pragma once

#include "core/forms/forms.h"

#include <string>
#include <vector>

namespace tallowby::testing {

// A child's hand on the game, by widget name, with the clock at hand; step()
// records the whole state for the comparison.
class Hand {
  public:
    virtual ~Hand() = default;
    virtual Forms& app() = 0;
    // Through its menu bar and the whole slide.
    virtual void openActivity(const std::string& window) = 0;
    virtual void click(const std::string& form, const std::string& widget) = 0;
    virtual void dragTo(const std::string& form, const std::string& widget, float left, float top) = 0;
    virtual void advance(long long ms) = 0;
    virtual void step() = 0;
};

struct FaultsPlay {
    const char* window; // the activity's
    void (*play)(Hand&);
};

inline std::vector<FaultsPlay>& faultsPlays() {
    static std::vector<FaultsPlay> plays;
    return plays;
}

struct AddFaultsPlay {
    explicit AddFaultsPlay(const FaultsPlay& play) { faultsPlays().push_back(play); }
};

} // namespace tallowby::testing
