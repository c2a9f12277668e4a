// SPDX-License-Identifier: GPL-3.0-or-later
#include "matching_model.h"

namespace tallowby::matching {

int numeralOf(int round, const std::string& key) {
    const auto& keys = round == 2 ? kRound2Keys : kRound1Keys;
    for (int n = 1; n <= 5; ++n)
        if (key == keys[n - 1]) return n;
    return 0;
}

int askedNow(const Match& match) {
    const int asked = numeralOf(1, match.deck.drawn());
    return asked != 0 ? asked : numeralOf(2, match.deck.drawn());
}

namespace {
void freshRound(Match& match) {
    match.clickedOn = 0;
    match.lights.fill(Light::Grey);
}
} // namespace

void startRound1(Match& match) {
    match.round = 1;
    freshRound(match);
    match.deck.clear();
    match.deck.add(kRound1Keys);
}

bool startRound2(Match& match) {
    const bool fromRound1 = match.round == 1;
    if (fromRound1) {
        match.round = 2;
        match.deck.clear();
        match.deck.add(kRound2Keys);
    }
    freshRound(match);
    match.deck.forgetDrawn();
    return fromRound1;
}

void layOut(Match& match, int round, bool startRow) {
    const int asked = numeralOf(round, match.deck.drawn());
    if (asked != 0) match.layout = {asked, round, startRow};
}

bool answer(Match& match, int tileRound, int squares) {
    match.clickedOn = squares;
    const int asked = numeralOf(tileRound, match.deck.drawn());
    if (asked == 0) return false;
    match.lights[asked - 1] = asked == squares ? Light::Green : Light::Red;
    return asked == squares;
}

} // namespace tallowby::matching
