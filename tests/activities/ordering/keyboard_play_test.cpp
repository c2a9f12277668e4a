// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers Out Of Order played with the keyboard alone: a full board.
#include "tests/activities/ordering/board.h"
#include "tests/harness/keys.h"

namespace tallowby::testing {
namespace {

namespace board = ordering;

TEST(KeyboardAlone, FillsTheOrderingBoardChecksItAndSeesTheWholeRow) {
    Play b;
    Keys keys{b.h};
    for (int n = 1; n <= 10; ++n)
        keys.carry(board::kWindow, numeral(n).picture, insideSlot(n), kInBand);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(b.field(n), "1") << n;
    keys.enter(board::kWindow, board::kCheckMyAnswer);
    EXPECT_EQ(b.score(), "10");
    b.h.advance(3000);
    EXPECT_EQ(b.answerRow(), "123456789X");
    EXPECT_EQ(b.count("dong.wav"), 10);
    EXPECT_TRUE(b.noFaults());
}

TEST(KeyboardAlone, AWindowLoadedAfreshHasNoFocusUntilAKey) {
    Play b;
    Keys keys{b.h};
    keys.enter(board::kWindow, board::kStartOver); // loads the board again
    EXPECT_EQ(keys.focused(board::kWindow), "");
    b.h.key(board::kWindow, Key::Tab);
    EXPECT_NE(keys.focused(board::kWindow), "");
}

} // namespace
} // namespace tallowby::testing
