// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's phrases by file name, as assets/catalogue/phrases.tsv lists
// them; the tests hold every phrase the game says to that table.
#pragma once

#include <string>
#include <string_view>

namespace tallowby::phrase {

// A phrase about one number: "matching-find" and 5 name "matching-find-5.wav".
inline std::string numbered(std::string_view stem, int n) {
    return std::string(stem) + "-" + std::to_string(n) + ".wav";
}

// The number word alone: "seven".
inline std::string number(int n) {
    return numbered("number", n);
}

} // namespace tallowby::phrase
