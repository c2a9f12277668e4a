// SPDX-License-Identifier: GPL-3.0-or-later
// The play and its checks: one seed's actions drawn and made on the real
// program, and after each, what must hold seen from outside (see
// x_monkey.cpp for the list).
#pragma once

#include "x_desk.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace xmonkey {

struct Figures {
    long actions = 0, starts = 0, windowsOpened = 0, closeBoxes = 0, minimised = 0, restored = 0, raised = 0,
         exits = 0, endedByClose = 0, barChecks = 0, fullScreenToggles = 0, keys = 0, clicks = 0, drags = 0,
         clicksMet = 0; // EXITs and bar clicks that a window coming in front may have met, not judged
};

// One seed played: its failure, if any, how far it got, and its last
// actions for the report.
struct Played {
    std::optional<std::string> failure;
    Figures figures;
    std::deque<std::string> recent;
};

Played play(Desk& screen, const std::vector<std::string>& command, uint64_t seed, bool trace, long actions);

} // namespace xmonkey
