// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck.h"

#include <cmath>

namespace tallowby {

int deckIndex(float r, int n) {
    // Single precision on purpose: in double, r = 0.7f with ten keys would
    // pick index 6 instead of 7, and the questions of a run would change.
    const float product = r * static_cast<float>(n);
    return static_cast<int>(std::floor(product));
}

void QuestionDeck::add(std::span<const std::string_view> keys) {
    for (std::string_view key : keys)
        add(key);
}

void QuestionDeck::draw(Forms& app) {
    if (count() == 0) return;
    draw(app.randomFraction());
}

void QuestionDeck::draw(float r) {
    const int i = deckIndex(r, count());
    drawn_ = item(i);
    removeAt(i);
}

void show(const QuestionDeck& deck, Form& window) {
    List keys = window.list(kDeckKeys);
    bool same = keys.count() == deck.count();
    for (int i = 0; same && i < deck.count(); ++i)
        same = keys.item(i) == deck.item(i);
    if (!same) {
        keys.clear();
        for (const std::string& key : deck.keys())
            keys.addItem(key);
    }
    window.textField(kDeckDrawn).setText(deck.drawn());
}

} // namespace tallowby
