// SPDX-License-Identifier: GPL-3.0-or-later
// Complete The Sequence played with the keyboard alone until it closes itself.
#include "core/menu/main_menu.h"
#include "tests/activities/sequence/sequence_play.h"
#include "tests/harness/keys.h"

namespace tallowby::testing {
namespace {

using sequence::kWindow;

TEST(KeyboardAlone, AnswersFiveSequenceQuestionsUntilTheWindowClosesItself) {
    Visit v;
    Keys keys{v.h};
    keys.enter(main_menu::kWindow, Harness::barOf(kWindow));
    v.h.tickUntilInFront(kWindow);
    for (int q = 0; q < 5; ++q) {
        ASSERT_TRUE(v.h.visible(kWindow)) << q;
        keys.enter(kWindow, "big" + std::to_string(rightAnswer(v.screen())));
        EXPECT_TRUE(v.game().picture("correctimg").visible());
        // The banner covers the top of the tiles; the focus stays on the
        // part still in reach.
        EXPECT_NE(keys.focused(kWindow), "");
        v.h.advance(3000);
    }
    EXPECT_FALSE(v.h.loaded(kWindow));
    EXPECT_EQ(v.h.app.visibleFrontToBack(), Names{main_menu::kWindow});
}

} // namespace
} // namespace tallowby::testing
