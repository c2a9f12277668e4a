// SPDX-License-Identifier: GPL-3.0-or-later
// Complete The Sequence as the child sees and plays it: the question on
// screen, the four numerals offered, the banners and their seconds.
#pragma once

#include "core/activities/sequence/sequence.h"
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace tallowby::testing {

using Names = std::vector<std::string>;
using Choices = std::array<int, 4>; // numerals left to right, 0 where none stands

// The question on screen as the child sees it.
struct Screen {
    std::string text;
    int squares = 0; // on the one quantity tile in view
    Choices choices{};
    friend bool operator==(const Screen&, const Screen&) = default;
};
inline std::ostream& operator<<(std::ostream& out, const Screen& s) {
    out << '"' << s.text << "\" " << s.squares << " squares, choices";
    for (int c : s.choices)
        out << ' ' << c;
    return out;
}
// The answer the question asks for, as a child who reads it works it out
// from the squares on the tile; 0 when the words ask nothing we know.
inline int rightAnswer(const Screen& s) {
    if (s.squares == 0) return 0;
    if (s.text == "What number comes AFTER this?") return s.squares + 1;
    if (s.text == "What number comes BEFORE this?") return s.squares - 1;
    if (s.text == "What number is 2 MORE than this?") return s.squares + 2;
    return 0;
}

// A question a child can answer: words it knows, one tile of squares, four
// numerals offered, the right one exactly once among them.
inline bool answerable(const Screen& s) {
    const int answer = rightAnswer(s);
    return answer != 0 && std::count(s.choices.begin(), s.choices.end(), 0) == 0 &&
           std::count(s.choices.begin(), s.choices.end(), answer) == 1;
}

// One run of the game, from the menu on.
struct Visit {
    Harness h;

    ~Visit() { EXPECT_TRUE(h.app.faults().empty()) << h.app.faults().front(); }

    // Through the menu's orange "Complete The Sequence" bar and its slide.
    void open() { h.openActivity(sequence::kWindow); }
    Form& game() { return h.form(sequence::kWindow); }

    // Random values that make the next draws from a full deck of six take
    // these keys in this order.
    void willAsk(const std::vector<int>& keys) { h.willDraw({1, 2, 3, 4, 5, 6}, keys); }

    bool inView(const std::string& picture) {
        Picture p = game().picture(picture);
        return p.visible() && !game().parked({p.left(), p.top(), p.width(), p.height()});
    }

    // What shows: the question's words, the squares on the one quantity tile
    // in view, and the numerals in view, left to right along one row.
    Screen screen() {
        Screen s{game().label(sequence::kQuestion).caption()};
        std::vector<std::pair<float, int>> row; // Left, numeral
        for (int n = 1; n <= 10; ++n) {
            const std::string quantity = "bigdot" + std::to_string(n);
            if (inView(quantity)) {
                EXPECT_EQ(s.squares, 0) << "two quantity tiles in view";
                s.squares = n;
            }
            const std::string numeral = "big" + std::to_string(n);
            if (inView(numeral)) row.emplace_back(game().picture(numeral).left(), n);
        }
        std::sort(row.begin(), row.end());
        EXPECT_LE(row.size(), s.choices.size()) << "more numerals in view than places";
        for (std::size_t i = 0; i < row.size() && i < s.choices.size(); ++i) {
            const Picture tile = game().picture("big" + std::to_string(row[i].second));
            const Picture first = game().picture("big" + std::to_string(row.front().second));
            EXPECT_EQ(tile.top(), first.top()) << "big" << row[i].second << " out of the row";
            if (i > 0) {
                EXPECT_GE(row[i].first - row[i - 1].first, tile.width()) << "numerals overlap";
            }
            s.choices[i] = row[i].second;
        }
        return s;
    }
    // The key of the question on screen, 0 when no answerable question shows.
    int onScreen() {
        const std::string key = game().textField("picktxt").text();
        return answerable(screen()) ? std::stoi(key) : 0;
    }

    bool showsCorrect() { return inView(sequence::kCorrectBanner); }
    bool showsTryAgain() { return inView(sequence::kTryAgainBanner); }
    std::string seconds() { return game().label(sequence::kBannerSeconds).caption(); }
    int keysLeft() { return game().list("Quelist").count(); }

    void choose(int numeral) { h.click(sequence::kWindow, "big" + std::to_string(numeral)); }
    void answerRight() { choose(rightAnswer(screen())); }
    void answerWrong() {
        const Screen s = screen();
        choose(s.choices[0] != rightAnswer(s) ? s.choices[0] : s.choices[1]);
    }
};

// Banners run three one-second ticks.
inline constexpr long long kBannerMs = 3000;

} // namespace tallowby::testing
