// SPDX-License-Identifier: GPL-3.0-or-later
// What Numbers Out Of Order says at each moment of play, beside its cues.
#include "core/activities/ordering/ordering.h"
#include "core/menu/main_menu.h"
#include "tests/activities/ordering/board.h"
#include "tests/harness/ear.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tallowby::testing {
namespace {

namespace board = ordering;
using board::kWindow;

void placeAll(Harness& h) {
    for (int n = 1; n <= 10; ++n)
        h.drag(kWindow, numeral(n).picture, insideSlot(n), kInBand);
}

// The seven picked up, held this long, then carried to its own slot and let go.
void carrySevenHome(Harness& h, long long heldMs) {
    const auto [x, y] = h.reachablePoint(kWindow, "sevenimg");
    const Picture seven = h.form(kWindow).picture("sevenimg");
    const float toX = x - seven.left() + insideSlot(7), toY = y - seven.top() + kInBand;
    h.press(kWindow, x, y);
    h.advance(heldMs);
    h.move(kWindow, toX, toY);
    h.release(kWindow, toX, toY);
}

const Moment kMoments[] = {
    {"the ordering board opens: its instruction after startup",
     [](Harness&) {},
     [](Harness& h) { h.openActivity(kWindow); },
     2000,
     {"cue Chime.wav", "cue startup.wav", "say ordering-instruction.wav"}},
    {"a numeral picked up says its name; dropped in a slot at once, the dong cuts it and it is said again "
     "whole",
     [](Harness& h) {
         h.openActivity(kWindow);
         h.advance(5000);
     },
     [](Harness& h) { h.drag(kWindow, "sevenimg", insideSlot(7), kInBand); },
     496,
     {"say number-7.wav", "stop", "cue dong.wav", "say number-7.wav"}},
    {"... carried long enough to be heard out, it is not said again",
     [](Harness& h) {
         h.openActivity(kWindow);
         h.advance(5000);
     },
     [](Harness& h) { carrySevenHome(h, 1500); },
     496,
     {"say number-7.wav", "cue dong.wav"}},
    {"... carried just as long as its word is heard, the dong does not say it again",
     [](Harness& h) {
         h.openActivity(kWindow);
         h.advance(5000);
     },
     [](Harness& h) { carrySevenHome(h, RecordingPlatform::phraseLengthMs("number-7.wav")); },
     496,
     {"say number-7.wav", "cue dong.wav"}},
    {"a numeral dropped at once, then the next picked up during the dong: only the newer word, after it",
     [](Harness& h) {
         h.openActivity(kWindow);
         h.advance(5000);
     },
     [](Harness& h) {
         h.drag(kWindow, "sevenimg", insideSlot(7), kInBand);
         h.advance(100);
         const auto [x, y] = h.reachablePoint(kWindow, "threeimg");
         h.press(kWindow, x, y);
     },
     496,
     {"say number-7.wav", "stop", "cue dong.wav", "say number-3.wav"}},
    {"Check My Answer with numerals left out: the message's words",
     [](Harness& h) {
         h.openActivity(kWindow);
         h.advance(2000);
     },
     [](Harness& h) { h.click(kWindow, board::kCheckMyAnswer); },
     0,
     {"say ordering-not-all-placed.wav"}},
};

TEST(TheVoice, SaysEachMomentOfTheOrderingBoard) {
    expectHeard(kMoments);
}

TEST(TheVoice, SaysTheScoreOnceTheRevealsClicksAreOver) {
    Harness h;
    Ear ear{h};
    h.openActivity(kWindow);
    placeAll(h);
    h.advance(2000);
    ear.next();
    h.click(kWindow, board::kCheckMyAnswer);
    h.advance(10 * 250 + 43);
    Lines heard = ear.next();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "say ordering-in-place-10.wav");
    heard.pop_back();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "cue click.wav"), 10);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const auto& l) { return l.starts_with("say"); }),
              0)
        << "nothing said during the reveal";
}

// Off, the Speaker says nothing and the cues play on; on again, the
// instruction is said as ever.
TEST(TheVoice, TheMenusToggleSilencesPhrasesButNeverCues) {
    Harness h;
    Ear ear{h};
    h.click(main_menu::kWindow, main_menu::kVoiceOn); // turns it off
    h.openActivity(kWindow);
    h.advance(3000);
    h.click(kWindow, board::kSpeaker);
    EXPECT_EQ(ear.next(), (Lines{"cue Chime.wav", "cue startup.wav"}));

    h.click(kWindow, board::kBackToMenu);
    h.click(main_menu::kWindow, main_menu::kVoiceOff);
    h.openActivity(kWindow);
    h.advance(2000);
    EXPECT_EQ(ear.next(), (Lines{"cue Chime.wav", "cue startup.wav", "say ordering-instruction.wav"}));
}

TEST(TheVoice, HearItAgainOnTheOrderingBoard) {
    expectSpeakerSays(kWindow, {}, {}, {"say ordering-instruction.wav"});
}

TEST(TheVoice, TheKeyboardsFocusSaysANumeralsNumber) {
    expectFocusSays(kWindow, "nineimg", "say number-9.wav");
}

} // namespace
} // namespace tallowby::testing
