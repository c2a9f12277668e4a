// SPDX-License-Identifier: GPL-3.0-or-later
// For the tests of the monkey's rules: the game with every activity opened
// from the menu, and what the rules report of it.
#pragma once

#include "core/activities/registry.h"
#include "invariants.h"
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tallowby::testing {

struct OpenGame : Harness {
    OpenGame() {
        for (const Activity& a : activities())
            openActivity(a.window);
    }
};

inline std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    return all;
}

// A broken state planted in an open game, and a line its report must hold.
struct BrokenState {
    const char* what;
    std::function<void(Harness&)> breakIt;
    const char* reported;
};

inline void expectReported(const BrokenState& c) {
    OpenGame game;
    c.breakIt(game);
    const std::string report = joined(brokenInvariants(game.app));
    EXPECT_NE(report.find(c.reported), std::string::npos) << c.what << ": reported\n" << report;
}

} // namespace tallowby::testing
