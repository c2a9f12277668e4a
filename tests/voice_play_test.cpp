// SPDX-License-Identifier: GPL-3.0-or-later
// The voice as a child hears it beside the cues: what is said at each moment
// of play, in order, and the rules that keep it off the cues' way.
#include "activities/registry.h"
#include "tests/activities/ordering/board.h"
#include "tests/activities/picking/tree.h"
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tallowby::testing {
namespace {

using Lines = std::vector<std::string>;

// What was heard since the last call: "cue X.wav", "say a.wav b.wav", "stop".
struct Ear {
    Harness& h;
    std::size_t from = 0;
    Lines next() {
        h.spoken(); // every phrase said must be one the voice has
        Lines lines(h.platform.heard.begin() + static_cast<long>(from), h.platform.heard.end());
        from = h.platform.heard.size();
        return lines;
    }
};

void placeAll(Harness& h) {
    for (int n = 1; n <= 10; ++n)
        h.drag("MissingNum", numeral(n).picture, insideSlot(n), kInBand);
}

int shownNumeral(Harness& h) {
    for (int n = 1; n <= 5; ++n)
        if (h.form("nummatch").picture("big" + std::to_string(n)).visible()) return n;
    return 0;
}

struct Moment {
    const char* what;
    std::function<void(Harness&)> before; // brings play to the moment
    std::function<void(Harness&)> act;    // the moment itself
    long long wait;                       // ms of play after it
    Lines heard;                          // from the moment on
};

// Number Matching asks 3, then 5; the tree shows 8.
const Moment kMoments[] = {
    {"Number Matching opens: the instruction and the first question once startup has sounded",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5}, {3, 5});
     },
     [](Harness& h) { h.openActivity("nummatch"); },
     1044,
     {"cue Chime.wav", "cue startup.wav"}},
    {"... and one millisecond later",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5}, {3, 5});
         h.openActivity("nummatch");
         h.advance(1044);
     },
     [](Harness& h) { h.advance(1); },
     0,
     {"say matching-instruction.wav find-3.wav"}},
    {"a right tile: the correct cue, then the next question",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5}, {3, 5});
         h.openActivity("nummatch");
         h.advance(3000);
     },
     [](Harness& h) { h.click("nummatch", "dot3"); },
     597,
     {"stop", "cue correct.wav", "say find-5.wav"}},
    {"a wrong tile: no cue, the next question at once",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5}, {3, 5});
         h.openActivity("nummatch");
         h.advance(3000);
     },
     [](Harness& h) { h.click("nummatch", "dot1"); },
     0,
     {"say find-5.wav"}},
    {"the last answer of a round: the fanfare, then the panel's words",
     [](Harness& h) {
         h.openActivity("nummatch");
         for (int k = 0; k < 4; ++k)
             h.click("nummatch", "dot" + std::to_string(shownNumeral(h)));
         h.advance(3000);
     },
     [](Harness& h) { h.click("nummatch", "dot" + std::to_string(shownNumeral(h))); },
     1943 + 597,
     {"cue correct.wav", "cue Endlvl.wav", "say level-done.wav"}},
    {"the ordering board opens: its instruction after startup",
     [](Harness&) {},
     [](Harness& h) { h.openActivity("MissingNum"); },
     2000,
     {"cue Chime.wav", "cue startup.wav", "say ordering-instruction.wav"}},
    {"a numeral picked up says its name; dropped in a slot at once, the dong cuts it and it is said again "
     "whole",
     [](Harness& h) {
         h.openActivity("MissingNum");
         h.advance(5000);
     },
     [](Harness& h) { h.drag("MissingNum", "sevenimg", insideSlot(7), kInBand); },
     496,
     {"say number-7.wav", "stop", "cue dong.wav", "say number-7.wav"}},
    {"... carried long enough to be heard out, it is not said again",
     [](Harness& h) {
         h.openActivity("MissingNum");
         h.advance(5000);
     },
     [](Harness& h) {
         const auto [x, y] = h.reachablePoint("MissingNum", "sevenimg");
         const Picture seven = h.form("MissingNum").picture("sevenimg");
         const float toX = x - seven.left() + insideSlot(7), toY = y - seven.top() + kInBand;
         h.press("MissingNum", x, y);
         h.advance(1500);
         h.move("MissingNum", toX, toY);
         h.release("MissingNum", toX, toY);
     },
     496,
     {"say number-7.wav", "cue dong.wav"}},
    {"Check My Answer with numerals left out: the message's words",
     [](Harness& h) {
         h.openActivity("MissingNum");
         h.advance(2000);
     },
     [](Harness& h) { h.click("MissingNum", "Image12"); },
     0,
     {"say ordering-not-all-placed.wav"}},
    {"Sequence opens: its question, with no cue to wait for",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6}, {2, 1});
     },
     [](Harness& h) { h.openActivity("Sequence"); },
     0,
     {"cue Chime.wav", "say sequence-before.wav"}},
    {"a right numeral: Correct!, then the next question as the banner goes",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6}, {2, 1});
         h.openActivity("Sequence");
     },
     [](Harness& h) { h.click("Sequence", "big2"); },
     3000,
     {"say banner-correct.wav", "say sequence-after.wav"}},
    {"a wrong numeral: Try again!",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6}, {2, 1});
         h.openActivity("Sequence");
     },
     [](Harness& h) { h.click("Sequence", "big9"); },
     0,
     {"say banner-try-again.wav"}},
    {"the tree appears: how many apples to put in the box",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {8});
     },
     [](Harness& h) { h.openActivity("NumberPicking"); },
     0,
     {"cue Chime.wav", "say put-apples-8.wav"}},
    {"apples landing in the box are counted after each dong; one left on the grass is not",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {8});
         h.openActivity("NumberPicking");
     },
     [](Harness& h) {
         h.drag("NumberPicking", "apple3", kInBox.left, kInBox.top);
         h.advance(496);
         h.drag("NumberPicking", "apple5", kOnGrass.left, kOnGrass.top);
         h.drag("NumberPicking", "apple9", kInBox.left, kInBox.top);
     },
     496,
     {"stop", "cue dong.wav", "say number-1.wav", "stop", "cue dong.wav", "say number-2.wav"}},
    {"Check My Answer: the count and the number as one phrase",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {8});
         h.openActivity("NumberPicking");
         for (const char* apple : {"apple1", "apple2", "apple4"})
             h.drag("NumberPicking", apple, kInBox.left, kInBox.top);
         h.advance(1000);
     },
     [](Harness& h) { h.click("NumberPicking", "checkans"); },
     0,
     {"say picked-3.wav answer-was-8.wav"}},
};

TEST(TheVoice, SaysEachMomentOfPlayInItsTurn) {
    for (const Moment& m : kMoments) {
        Harness h;
        Ear ear{h};
        m.before(h);
        ear.next();
        m.act(h);
        h.advance(m.wait);
        EXPECT_EQ(ear.next(), m.heard) << m.what;
        EXPECT_TRUE(h.app.faults().empty()) << m.what;
    }
}

TEST(TheVoice, SaysTheScoreOnceTheRevealsClicksAreOver) {
    Harness h;
    Ear ear{h};
    h.openActivity("MissingNum");
    placeAll(h);
    h.advance(2000);
    ear.next();
    h.click("MissingNum", "Image12");
    h.advance(10 * 250 + 43);
    Lines heard = ear.next();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "say in-place-10.wav");
    heard.pop_back();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "cue click.wav"), 10);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const auto& l) { return l.starts_with("say"); }),
              0)
        << "nothing said during the reveal";
}

TEST(TheVoice, SaysWhenAllLevelsAreDone) {
    Harness h;
    Ear ear{h};
    h.openActivity("nummatch");
    for (int k = 0; k < 5; ++k)
        h.click("nummatch", "dot" + std::to_string(shownNumeral(h)));
    h.click("levelup", "Image2");
    for (int k = 0; k < 5; ++k)
        h.click("nummatch", "dot" + std::to_string(shownNumeral(h)) + "b");
    ear.next();
    h.advance(3000);
    EXPECT_EQ(ear.next(), Lines{"say levels-all-done.wav"});
}

TEST(TheVoice, WaitsForTheCueThatSoundsAndTheLatestPhraseWins) {
    Harness h;
    Ear ear{h};
    h.willDraw({1, 2, 3, 4, 5}, {4});
    h.openActivity("nummatch");
    h.click("nummatch", "Speaker"); // during startup: it waits too
    h.advance(500);
    h.click("nummatch", "Speaker");
    EXPECT_EQ(ear.next(), (Lines{"cue Chime.wav", "cue startup.wav"}));
    h.advance(545);
    EXPECT_EQ(ear.next(), Lines{"say matching-instruction.wav find-4.wav"}) << "said once, when startup ends";
}

TEST(TheVoice, WaitsForTheCueAsItIsHeardNotForTheLengthOfItsFile) {
    Harness h;
    Ear ear{h};
    h.platform.cueLateMs = 400; // a busy sound server
    h.willDraw({1, 2, 3, 4, 5}, {4});
    h.openActivity("nummatch");
    ear.next();
    h.advance(1045 + 399);
    EXPECT_TRUE(ear.next().empty()) << "the startup cue is still heard";
    h.advance(1);
    EXPECT_EQ(ear.next(), Lines{"say matching-instruction.wav find-4.wav"});
}

TEST(TheVoice, APhraseForAWindowNotOnScreenWaitsUntilItIsShown) {
    Harness h;
    Ear ear{h};
    h.openActivity("nummatch");
    for (int k = 0; k < 5; ++k)
        h.click("nummatch", "dot" + std::to_string(shownNumeral(h)));
    h.closeBox("nummatch"); // the level-end panel stays, the round's window goes
    h.advance(3000);
    ear.next();
    h.click("levelup", "Image2"); // Next Level loads Number Matching again, hidden
    h.advance(3000);
    ASSERT_TRUE(h.loaded("nummatch"));
    ASSERT_FALSE(h.visible("nummatch"));
    const Lines heard = ear.next();
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const auto& l) { return l.starts_with("say"); }),
              0)
        << "nothing said into a window nobody sees";
    h.app.show("nummatch");
    EXPECT_EQ(ear.next(), Lines{"say find-" + std::to_string(shownNumeral(h)) + ".wav"});
}

TEST(TheVoice, ACueSilencesThePhraseAndANewCueKeepsTheWaitingOneWaiting) {
    Harness h;
    Ear ear{h};
    h.willDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {6});
    h.openActivity("NumberPicking");
    ear.next();
    h.drag("NumberPicking", "apple1", kInBox.left, kInBox.top);
    h.advance(300);
    h.drag("NumberPicking", "apple2", kInBox.left, kInBox.top); // the second dong restarts the wait
    h.advance(495);
    EXPECT_EQ(ear.next(), (Lines{"stop", "cue dong.wav", "cue dong.wav"}));
    h.advance(1);
    EXPECT_EQ(ear.next(), Lines{"say number-2.wav"}) << "only the latest count, after the latest dong";
}

TEST(TheVoice, EndsWithItsWindow) {
    Harness h;
    Ear ear{h};
    h.openActivity("nummatch");
    h.click("nummatch", "Image2"); // Back To Menu before startup has sounded
    h.advance(5000);
    EXPECT_EQ(ear.next(), (Lines{"cue Chime.wav", "cue startup.wav"})) << "the question is never said";

    h.openActivity("Sequence");
    ear.next();
    h.click("Sequence", "Image2");
    EXPECT_EQ(ear.next(), Lines{"stop"}) << "the question stops as its window goes";
}

TEST(TheVoice, TheMenusToggleSilencesPhrasesButNeverCues) {
    Harness h;
    Ear ear{h};
    EXPECT_TRUE(h.visible("main"));
    EXPECT_TRUE(h.form("main").picture("VoiceOn").visible());
    EXPECT_FALSE(h.form("main").picture("VoiceOff").visible());
    h.click("main", "VoiceOn");
    EXPECT_FALSE(h.form("main").picture("VoiceOn").visible());
    EXPECT_TRUE(h.form("main").picture("VoiceOff").visible());
    h.openActivity("nummatch");
    h.advance(3000);
    h.click("nummatch", "Speaker");
    EXPECT_EQ(ear.next(), (Lines{"cue Chime.wav", "cue startup.wav"}));

    h.click("nummatch", "Image2");
    h.click("main", "VoiceOff");
    EXPECT_TRUE(h.form("main").picture("VoiceOn").visible());
    h.openActivity("MissingNum");
    h.advance(2000);
    EXPECT_EQ(ear.next(), (Lines{"cue Chime.wav", "cue startup.wav", "say ordering-instruction.wav"}));
}

TEST(TheVoice, TurnedOffMidPhraseFallsSilentAtOnce) {
    Harness h;
    Ear ear{h};
    h.openActivity("Sequence");
    h.click("Sequence", "Image2");
    h.openActivity("Sequence");
    ear.next();
    h.app.show("main");
    h.click("main", "VoiceOn");
    EXPECT_EQ(ear.next(), Lines{"stop"});
}

TEST(TheVoice, HearItAgainRepeatsTheInstructionInEveryActivity) {
    const struct {
        const char* window;
        std::vector<int> deck, draws;
        Lines heard;
    } cases[] = {
        {"nummatch", {1, 2, 3, 4, 5}, {2}, {"say matching-instruction.wav find-2.wav"}},
        {"MissingNum", {}, {}, {"say ordering-instruction.wav"}},
        {"Sequence", {1, 2, 3, 4, 5, 6}, {6}, {"say sequence-two-more.wav"}},
        {"NumberPicking", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5}, {"say put-apples-5.wav"}},
    };
    ASSERT_EQ(std::size(cases), activities().size());
    for (const auto& c : cases) {
        Harness h;
        Ear ear{h};
        if (!c.draws.empty()) h.willDraw(c.deck, c.draws);
        h.openActivity(c.window);
        h.advance(2000);
        ear.next();
        h.click(c.window, "Speaker");
        EXPECT_EQ(ear.next(), c.heard) << c.window;
        // Reached by the keyboard and pressed as a screen reader presses it.
        const std::vector<int> order = h.keyboard.focusOrder(h.form(c.window));
        const int speaker = h.form(c.window).indexOf("Speaker");
        EXPECT_NE(std::find(order.begin(), order.end(), speaker), order.end()) << c.window;
        h.keyboard.press(c.window, speaker);
        EXPECT_EQ(ear.next(), c.heard) << c.window << " by the keyboard";
        EXPECT_TRUE(h.app.faults().empty()) << c.window;
    }
}

TEST(TheVoice, APointerRestingOnAMenuBarSaysItsNameOnce) {
    Harness h;
    Ear ear{h};
    const auto [x, y] = h.reachablePoint("main", "Image4");
    h.move("main", x, y, kNoButton);
    h.advance(499);
    EXPECT_TRUE(ear.next().empty()) << "not before half a second";
    h.advance(1);
    EXPECT_EQ(ear.next(), Lines{"say menu-numbers-out-of-order.wav"});
    h.move("main", x + 30, y, kNoButton);
    h.advance(2000);
    EXPECT_TRUE(ear.next().empty()) << "said once while the pointer stays on the bar";

    h.move("main", 100, 100, kNoButton); // the background
    const auto [ex, ey] = h.reachablePoint("main", "Image2");
    h.move("main", ex, ey, kNoButton);
    h.advance(500);
    EXPECT_EQ(ear.next(), Lines{"say menu-exit.wav"});

    h.move("main", x, y, kNoButton);
    h.advance(200);
    h.move("main", 100, 100, kNoButton);
    h.advance(1000);
    EXPECT_TRUE(ear.next().empty()) << "passing over a bar says nothing";

    h.move("main", x, y, kNoButton);
    h.advance(200);
    h.press("main", x, y);
    h.release("main", x, y);
    h.advance(600);
    EXPECT_EQ(ear.next(), (Lines{"cue Chime.wav"})) << "a click is no rest, and menu-exit was heard out";
}

TEST(TheVoice, TheKeyboardsFocusSaysBarsAndNumbers) {
    Harness h;
    Ear ear{h};
    Lines said;
    for (int k = 0; k < 8; ++k) {
        h.key("main", Key::Tab);
        for (const std::string& line : ear.next())
            said.push_back(line);
    }
    for (const char* name : {"say menu-number-matching.wav", "say menu-numbers-out-of-order.wav",
                             "say menu-complete-the-sequence.wav", "say menu-number-picking.wav",
                             "say menu-about.wav", "say menu-exit.wav"})
        EXPECT_EQ(std::count(said.begin(), said.end(), name), 1) << name;

    const struct {
        const char* window;
        const char* tile;
        const char* heard;
    } tiles[] = {
        {"nummatch", "dot4", "say number-4.wav"},
        {"MissingNum", "nineimg", "say number-9.wav"},
        {"Sequence", "big5", "say number-5.wav"},
    };
    for (const auto& t : tiles) {
        Harness g;
        Ear e{g};
        if (std::string(t.window) == "Sequence") g.willDraw({1, 2, 3, 4, 5, 6}, {1}); // 5 among the choices
        g.openActivity(t.window);
        g.advance(3000);
        e.next();
        const int tile = g.form(t.window).indexOf(t.tile);
        Lines heard;
        for (int k = 0; k < 40 && g.keyboard.focus(g.form(t.window)).widget != tile; ++k) {
            g.key(t.window, Key::Tab);
            heard = e.next();
        }
        EXPECT_EQ(heard, Lines{t.heard}) << t.window;
    }
}

TEST(TheVoice, TheToggleKeepsTheKeyboardsFocus) {
    Harness h;
    Form& menu = h.form("main");
    for (int k = 0; k < 16 && h.keyboard.focus(menu).widget != menu.indexOf("VoiceOn"); ++k)
        h.key("main", Key::Tab);
    ASSERT_EQ(h.keyboard.focus(menu).widget, menu.indexOf("VoiceOn"));
    h.key("main", Key::Enter);
    EXPECT_FALSE(h.app.voice().on());
    EXPECT_EQ(h.keyboard.focus(menu).widget, menu.indexOf("VoiceOff"));
    h.key("main", Key::Enter);
    EXPECT_TRUE(h.app.voice().on());
    EXPECT_EQ(h.keyboard.focus(menu).widget, menu.indexOf("VoiceOn"));
}

} // namespace
} // namespace tallowby::testing
