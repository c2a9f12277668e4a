// SPDX-License-Identifier: GPL-3.0-or-later
// What Number Matching says at each moment of play, beside its cues.
#include "core/activities/matching/level_end.h"
#include "core/activities/matching/matching.h"
#include "tests/harness/ear.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tallowby::testing {
namespace {

using matching::kWindow;

int shownNumeral(Harness& h) {
    for (int n = 1; n <= 5; ++n)
        if (h.form(kWindow).picture("big" + std::to_string(n)).visible()) return n;
    return 0;
}

// It asks 3, then 5.
const Moment kMoments[] = {
    {"Number Matching opens: the instruction and the first question once startup has sounded",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5}, {3, 5});
     },
     [](Harness& h) { h.openActivity(kWindow); },
     1044,
     {"cue Chime.wav", "cue startup.wav"}},
    {"... and one millisecond later",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5}, {3, 5});
         h.openActivity(kWindow);
         h.advance(1044);
     },
     [](Harness& h) { h.advance(1); },
     0,
     {"say matching-instruction.wav matching-find-3.wav"}},
    {"a right tile: the correct cue, then the next question",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5}, {3, 5});
         h.openActivity(kWindow);
         h.advance(3000);
     },
     [](Harness& h) { h.click(kWindow, "dot3"); },
     597,
     {"stop", "cue correct.wav", "say matching-find-5.wav"}},
    {"a wrong tile: no cue, the next question at once",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5}, {3, 5});
         h.openActivity(kWindow);
         h.advance(3000);
     },
     [](Harness& h) { h.click(kWindow, "dot1"); },
     0,
     {"say matching-find-5.wav"}},
    {"the last answer of a round: the fanfare, then the panel's words",
     [](Harness& h) {
         h.openActivity(kWindow);
         for (int k = 0; k < 4; ++k)
             h.click(kWindow, "dot" + std::to_string(shownNumeral(h)));
         h.advance(3000);
     },
     [](Harness& h) { h.click(kWindow, "dot" + std::to_string(shownNumeral(h))); },
     1943 + 597,
     {"cue correct.wav", "cue Endlvl.wav", "say matching-level-done.wav"}},
};

TEST(TheVoice, SaysEachMomentOfNumberMatching) {
    expectHeard(kMoments);
}

TEST(TheVoice, SaysWhenAllLevelsAreDone) {
    Harness h;
    Ear ear{h};
    h.openActivity(kWindow);
    for (int k = 0; k < 5; ++k)
        h.click(kWindow, "dot" + std::to_string(shownNumeral(h)));
    h.click(level_end::kWindow, level_end::kNextLevel);
    for (int k = 0; k < 5; ++k)
        h.click(kWindow, "dot" + std::to_string(shownNumeral(h)) + "b");
    ear.next();
    h.advance(3000);
    EXPECT_EQ(ear.next(), Lines{"say matching-levels-all-done.wav"});
}

TEST(TheVoice, WaitsForTheCueThatSoundsAndTheLatestPhraseWins) {
    Harness h;
    Ear ear{h};
    h.willDraw({1, 2, 3, 4, 5}, {4});
    h.openActivity(kWindow);
    h.click(kWindow, matching::kSpeaker); // during startup: it waits too
    h.advance(500);
    h.click(kWindow, matching::kSpeaker);
    EXPECT_EQ(ear.next(), (Lines{"cue Chime.wav", "cue startup.wav"}));
    h.advance(545);
    EXPECT_EQ(ear.next(), Lines{"say matching-instruction.wav matching-find-4.wav"})
        << "said once, when startup ends";
}

TEST(TheVoice, WaitsForTheCueAsItIsHeardNotForTheLengthOfItsFile) {
    Harness h;
    Ear ear{h};
    h.platform.cueLateMs = 400; // a busy sound server
    h.willDraw({1, 2, 3, 4, 5}, {4});
    h.openActivity(kWindow);
    ear.next();
    h.advance(1045 + 399);
    EXPECT_TRUE(ear.next().empty()) << "the startup cue is still heard";
    h.advance(1);
    EXPECT_EQ(ear.next(), Lines{"say matching-instruction.wav matching-find-4.wav"});
}

TEST(TheVoice, APhraseForAWindowNotOnScreenWaitsUntilItIsShown) {
    Harness h;
    Ear ear{h};
    h.openActivity(kWindow);
    for (int k = 0; k < 5; ++k)
        h.click(kWindow, "dot" + std::to_string(shownNumeral(h)));
    h.closeBox(kWindow); // the level-end panel stays, the round's window goes
    h.advance(3000);
    ear.next();
    h.click(level_end::kWindow, level_end::kNextLevel); // Next Level loads Number Matching again, hidden
    h.advance(3000);
    ASSERT_TRUE(h.loaded(kWindow));
    ASSERT_FALSE(h.visible(kWindow));
    const Lines heard = ear.next();
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const auto& l) { return l.starts_with("say"); }),
              0)
        << "nothing said into a window nobody sees";
    h.app.show(kWindow);
    EXPECT_EQ(ear.next(), Lines{"say matching-find-" + std::to_string(shownNumeral(h)) + ".wav"});
}

TEST(TheVoice, EndsWithItsWindow) {
    Harness h;
    Ear ear{h};
    h.openActivity(kWindow);
    h.click(kWindow, matching::kBackToMenu); // before startup has sounded
    h.advance(5000);
    EXPECT_EQ(ear.next(), (Lines{"cue Chime.wav", "cue startup.wav"})) << "the question is never said";
}

TEST(TheVoice, HearItAgainInNumberMatching) {
    expectSpeakerSays(kWindow, {1, 2, 3, 4, 5}, {2}, {"say matching-instruction.wav matching-find-2.wav"});
}

TEST(TheVoice, TheKeyboardsFocusSaysADotTilesNumber) {
    expectFocusSays(kWindow, "dot4", "say number-4.wav");
}

} // namespace
} // namespace tallowby::testing
