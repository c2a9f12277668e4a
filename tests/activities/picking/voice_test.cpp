// SPDX-License-Identifier: GPL-3.0-or-later
// What Number Picking says at each moment of play, beside its cues.
#include "core/activities/picking/picking.h"
#include "core/activities/picking/results.h"
#include "tests/activities/picking/tree.h"
#include "tests/harness/ear.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tallowby::testing {
namespace {

using picking::kWindow;

// The tree shows 8.
const Moment kMoments[] = {
    {"the tree appears: how many apples to put in the box",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {8});
     },
     [](Harness& h) { h.openActivity(kWindow); },
     0,
     {"cue Chime.wav", "say picking-put-apples-8.wav"}},
    {"apples landing in the box are counted after each dong; one left on the grass is not",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {8});
         h.openActivity(kWindow);
     },
     [](Harness& h) {
         h.drag(kWindow, "apple3", kInBox.left, kInBox.top);
         h.advance(496);
         h.drag(kWindow, "apple5", kOnGrass.left, kOnGrass.top);
         h.drag(kWindow, "apple9", kInBox.left, kInBox.top);
     },
     496,
     {"stop", "cue dong.wav", "say number-1.wav", "stop", "cue dong.wav", "say number-2.wav"}},
    {"Check My Answer: the count and the number as one phrase",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {8});
         h.openActivity(kWindow);
         for (const char* apple : {"apple1", "apple2", "apple4"})
             h.drag(kWindow, apple, kInBox.left, kInBox.top);
         h.advance(1000);
     },
     [](Harness& h) { h.click(kWindow, picking::kCheckMyAnswer); },
     0,
     {"say picking-picked-3.wav picking-answer-was-8.wav"}},
    {"Play Again while the result is said: the new question takes its place, and the result is not said "
     "again",
     [](Harness& h) {
         h.willDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {8});
         h.willDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {3});
         h.openActivity(kWindow);
         for (const char* apple : {"apple1", "apple2", "apple4"})
             h.drag(kWindow, apple, kInBox.left, kInBox.top);
         h.advance(1000);
         h.click(kWindow, picking::kCheckMyAnswer);
         h.advance(300);
     },
     [](Harness& h) { h.click(kWindow, picking::kPlayAgain); },
     5000,
     {"stop", "say picking-put-apples-3.wav"}},
};

// Nothing in play opens the results window; shown, it says its message, and
// only once it is on screen.
TEST(TheVoice, TheResultsWindowSaysItsMessageWhenShown) {
    Harness h;
    Ear ear{h};
    h.openActivity(kWindow);
    h.advance(3000);
    ear.next();
    h.app.form(picking_results::kWindow);
    EXPECT_TRUE(ear.next().empty()) << "loaded hidden, it waits";
    h.app.show(picking_results::kWindow);
    EXPECT_EQ(ear.next(), Lines{"say picking-all-done.wav"});
}

TEST(TheVoice, SaysEachMomentOfTheTree) {
    expectHeard(kMoments);
}

TEST(TheVoice, ACueSilencesThePhraseAndANewCueKeepsTheWaitingOneWaiting) {
    Harness h;
    Ear ear{h};
    h.willDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {6});
    h.openActivity(kWindow);
    ear.next();
    h.drag(kWindow, "apple1", kInBox.left, kInBox.top);
    h.advance(300);
    h.drag(kWindow, "apple2", kInBox.left, kInBox.top); // the second dong restarts the wait
    h.advance(495);
    EXPECT_EQ(ear.next(), (Lines{"stop", "cue dong.wav", "cue dong.wav"}));
    h.advance(1);
    EXPECT_EQ(ear.next(), Lines{"say number-2.wav"}) << "only the latest count, after the latest dong";
}

TEST(TheVoice, HearItAgainAtTheTree) {
    expectSpeakerSays(kWindow, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5}, {"say picking-put-apples-5.wav"});
}

} // namespace
} // namespace tallowby::testing
