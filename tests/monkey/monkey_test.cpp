// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's two promises: its invariants notice a broken game, and its
// play is decided by the seed alone.
#include "core/catalogue.h"
#include "core/menu/main_menu.h"
#include "monkey.h"
#include "open_game.h"

#include <gtest/gtest.h>

#include <functional>

namespace tallowby::testing {
namespace {

TEST(MonkeyInvariants, HoldInAFreshlyOpenedGame) {
    OpenGame game;
    EXPECT_EQ(joined(brokenInvariants(game.app)), "");
}

TEST(MonkeyInvariants, NameEachKindOfBrokenState) {
    // Each activity's own rules are tested beside it (monkey_rules_test.cpp).
    const BrokenState cases[] = {
        {"a caller fault", [](Harness& h) { h.app.callerFault("strict reading of \"x\""); },
         "caller fault recorded: strict reading of \"x\""},
        {"a countdown that is no number",
         [](Harness& h) { h.form(main_menu::kWindow).label(main_menu::kSlideCountdown).setCaption("x"); },
         "main: timelbl reads \"x\", not a number from -62 to 8"},
        {"a countdown past its end",
         [](Harness& h) { h.form(main_menu::kWindow).label(main_menu::kSlideCountdown).setCaption("-63"); },
         "main: timelbl reads \"-63\""},
        {"a text no translation has",
         [](Harness& h) { h.form(main_menu::kWindow).setCaption("Banana bread"); },
         "main: shows \"Banana bread\", which the ca translation lacks"},
        {"a countdown between numbers",
         [](Harness& h) { h.form(main_menu::kWindow).label(main_menu::kSlideCountdown).setCaption("6.5"); },
         "main: timelbl reads \"6.5\""},
    };
    for (const auto& c : cases)
        expectReported(c);
}

TEST(MonkeyInvariants, HoldWhenClosingTheMenuLeavesOnlyHiddenWindows) {
    // Nothing visible is left, so the program has ended with the hidden window unloaded.
    Harness game;
    game.app.form("About"); // touched: loaded hidden
    game.closeBox(main_menu::kWindow);
    EXPECT_TRUE(game.app.ended());
    EXPECT_EQ(joined(brokenInvariants(game.app)), "");
}

// The voice's rules, each shown to catch its planted fault: a phrase that
// skips the voice and so its waiting, or its toggle, or names no phrase.
TEST(MonkeyInvariants, TheVoiceRulesNameEachKindOfFault) {
    const struct {
        const char* what;
        void (*breakIt)(Harness&);
        const char* reported;
    } cases[] = {
        {"a phrase over a cue",
         [](Harness& h) {
             h.app.playCue(cue::kStartup);
             h.advance(1000);
             h.platform.speak({"/opt/tallowby/voice/matching-find-1.wav"});
         },
         "voice: \"say matching-find-1.wav\" 1000 ms into startup.wav, which sounds 1045 ms\n"},
        {"a phrase with the voice off",
         [](Harness& h) {
             h.app.voice().setOn(false);
             h.platform.speak({"/opt/tallowby/voice/number-3.wav"});
         },
         "voice: \"say number-3.wav\" while the voice is off\n"},
        {"a phrase the voice does not have",
         [](Harness& h) { h.app.say(main_menu::kWindow, {"number-11.wav"}); },
         "voice: number-11.wav is no phrase of the voice\n"},
    };
    for (const auto& c : cases) {
        Harness game;
        VoiceRules rules;
        EXPECT_EQ(joined(rules.broken(game.platform, game.app)), "") << c.what;
        c.breakIt(game);
        EXPECT_EQ(joined(rules.broken(game.platform, game.app)), c.reported) << c.what;
        EXPECT_EQ(joined(rules.broken(game.platform, game.app)), "") << c.what << ": each line read once";
    }
}

TEST(MonkeyInvariants, TheVoiceKeepsItsRulesInWildPlay) {
    Monkey monkey(3);
    std::vector<std::string> broken;
    for (int i = 0; i < 20000 && broken.empty(); ++i) {
        monkey.step();
        broken = monkey.brokenVoiceRules();
    }
    EXPECT_EQ(joined(broken), "");
    EXPECT_GT(monkey.phrasesSaid(), 10) << "the voice had its say (the monkey turns it off now and then)";
}

std::vector<std::string> trace(std::uint64_t seed, int events) {
    Monkey monkey(seed);
    std::vector<std::string> lines;
    for (int i = 0; i < events; ++i)
        lines.push_back(monkey.step());
    return lines;
}

TEST(Monkey, ReplaysTheSamePlayFromTheSameSeed) {
    EXPECT_EQ(trace(7, 3000), trace(7, 3000));
    EXPECT_NE(trace(7, 3000), trace(8, 3000));
}

TEST(Monkey, ReachesEveryActivityAndTheWindowsInsideThem) {
    Monkey monkey(1);
    for (int i = 0; i < 30000; ++i)
        monkey.step();
    const MonkeyFigures f = monkey.figures();
    std::vector<std::string> windows{"About"};
    for (const Activity& a : activities()) {
        windows.push_back(a.window);
        if (const WindowRules* rules = rulesFor(a.window))
            windows.insert(windows.end(), rules->opens.begin(), rules->opens.end());
    }
    for (const std::string& window : windows)
        EXPECT_GT(f.loads.count(window) ? f.loads.at(window) : 0, 0) << window;
    EXPECT_GT(f.games, 1) << "the game ended at least once and started afresh";
    EXPECT_GT(f.closeBoxes, 0);
}

} // namespace
} // namespace tallowby::testing
