// SPDX-License-Identifier: GPL-3.0-or-later
// What Complete The Sequence says at each moment of play.
#include "core/activities/sequence/sequence.h"
#include "core/menu/main_menu.h"
#include "tests/harness/ear.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tallowby::testing {
namespace {

using sequence::kWindow;

const Moment kMoments[] = {
    {"Sequence opens: its question, with no cue to wait for",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6}, {2, 1});
     },
     [](Harness& h) { h.openActivity(kWindow); },
     0,
     {"cue Chime.wav", "say sequence-before.wav"}},
    {"a right numeral: Correct!, then the next question as the banner goes",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6}, {2, 1});
         h.openActivity(kWindow);
     },
     [](Harness& h) { h.click(kWindow, "big2"); },
     3000,
     {"say sequence-correct.wav", "say sequence-after.wav"}},
    {"a wrong numeral: Try again!",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6}, {2, 1});
         h.openActivity(kWindow);
     },
     [](Harness& h) { h.click(kWindow, "big9"); },
     0,
     {"say sequence-try-again.wav"}},
};

TEST(TheVoice, SaysEachMomentOfTheSequence) {
    expectHeard(kMoments);
}

TEST(TheVoice, TheQuestionEndsWithItsWindow) {
    Harness h;
    Ear ear{h};
    h.openActivity(kWindow);
    ear.next();
    h.click(kWindow, sequence::kBackToMenu);
    EXPECT_EQ(ear.next(), Lines{"stop"}) << "the question stops as its window goes";
}

TEST(TheVoice, TurnedOffMidPhraseFallsSilentAtOnce) {
    Harness h;
    Ear ear{h};
    h.openActivity(kWindow);
    h.click(kWindow, sequence::kBackToMenu);
    h.openActivity(kWindow);
    ear.next();
    h.app.show(main_menu::kWindow);
    h.click(main_menu::kWindow, main_menu::kVoiceOn);
    EXPECT_EQ(ear.next(), Lines{"stop"});
}

TEST(TheVoice, HearItAgainInTheSequence) {
    expectSpeakerSays(kWindow, {1, 2, 3, 4, 5, 6}, {6}, {"say sequence-two-more.wav"});
}

TEST(TheVoice, TheKeyboardsFocusSaysAChoicesNumber) {
    expectFocusSays(kWindow, "big5", "say number-5.wav", [](Harness& h) {
        h.willDraw({1, 2, 3, 4, 5, 6}, {1});
    }); // 5 among the choices
}

} // namespace
} // namespace tallowby::testing
