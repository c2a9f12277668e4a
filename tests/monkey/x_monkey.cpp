// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random player for the real program, from outside: it starts the
// program on an X display run by a window manager and plays it with fake
// pointer and key events (XTest) and the window manager's own requests
// (close boxes, minimising, restoring, raising), as a child at the keyboard
// and mouse would. After every action it checks, from outside only:
//
//   - the program runs, unless EXIT or the close of its last window ended
//     it, and then its status was 0;
//   - it has printed nothing, on standard output or standard error;
//   - each title belongs to at most one window;
//   - each window keeps its size: the one it first showed windowed, or the
//     screen's in full screen; and it lies wholly on the screen;
//   - after a plain click on a menu bar, that activity's window is viewable
//     and in front within 2 s (unless another window came in front about
//     the click, or the menu was minimised: a banner or a new round that the
//     game's timers bring, or our own minimising still on its way, may have
//     met it instead);
//   - it answers: the window manager's ping (_NET_WM_PING, which the game's
//     windows list in WM_PROTOCOLS) comes back within 1 s, twice. The toolkit
//     answers it from the thread that runs the game, so a game stuck in a
//     handler does not answer; and the second answer comes only after the
//     events sent before the first ping were handled.
//
// A wrong state counts once it has lasted STATE_GRACE_MS: windows change
// size and stack order in several steps when they go full screen or reload.
//
//   x_monkey [--actions N] [--trace] SEEDS -- PROGRAM [ARGS...]
//
// SEEDS is a seed, a range "1-5" or a list "1,4,9". The same seed draws the
// same actions; where an action lands (which window is in front, where its
// pictures are) is read from the screen when it is made.
#include "x_player.h"

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace xmonkey;

namespace {

std::vector<uint64_t> parseSeeds(const std::string& text) {
    std::vector<uint64_t> seeds;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t comma = text.find(',', from);
        const std::string part =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const size_t dash = part.find('-');
        if (dash == std::string::npos) {
            seeds.push_back(std::stoull(part));
        } else {
            for (uint64_t s = std::stoull(part.substr(0, dash)); s <= std::stoull(part.substr(dash + 1)); ++s)
                seeds.push_back(s);
        }
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return seeds;
}

int usage() {
    std::fprintf(stderr, "usage: x_monkey [--actions N] [--trace] SEEDS -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    long actions = 300;
    bool trace = false;
    std::vector<uint64_t> seeds;
    std::vector<std::string> command;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--actions" && i + 1 < argc) {
            actions = std::atol(argv[++i]);
        } else if (a == "--trace") {
            trace = true;
        } else if (a == "--") {
            command.assign(argv + i + 1, argv + argc);
            break;
        } else {
            try {
                seeds = parseSeeds(a);
            } catch (const std::exception&) {
                return usage();
            }
        }
    }
    if (seeds.empty() || command.empty()) return usage();
    signal(SIGPIPE, SIG_IGN);
    // The replay is the same command through the script that made the screen.
    const char* prefix = std::getenv("X_MONKEY_REPLAY");
    std::string program;
    for (const std::string& c : command)
        program += " " + c;

    Desk screen;
    for (uint64_t seed : seeds) {
        const auto begin = Clock::now();
        const Played played = play(screen, command, seed, trace, actions);
        const std::optional<std::string>& failure = played.failure;
        const Figures& f = played.figures;
        if (failure) {
            std::printf("FAIL seed %llu, action %ld: %s\nlast actions:\n",
                        static_cast<unsigned long long>(seed), f.actions, failure->c_str());
            for (const std::string& line : played.recent)
                std::printf("  %s\n", line.c_str());
            std::printf("replay: %s --actions %ld --trace %llu --%s\n", prefix ? prefix : "x_monkey",
                        f.actions, static_cast<unsigned long long>(seed), program.c_str());
            return 1;
        }
        std::printf(
            "seed %llu: %ld actions in %.1f s; %ld starts, %ld windows opened, %ld clicks, %ld drags, %ld "
            "keys, "
            "%ld full-screen toggles, %ld close boxes (%ld of the last window), %ld minimised, %ld restored, "
            "%ld raised, %ld EXITs, %ld bars followed to their window, %ld clicks met by a window coming in "
            "front (not judged)\n",
            static_cast<unsigned long long>(seed), f.actions, msSince(begin) / 1000, f.starts,
            f.windowsOpened, f.clicks, f.drags, f.keys, f.fullScreenToggles, f.closeBoxes, f.endedByClose,
            f.minimised, f.restored, f.raised, f.exits, f.barChecks, f.clicksMet);
        std::fflush(stdout);
    }
    return 0;
}
