// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice says as a child hears it beside the cues, for the tests of
// each moment of play: an ear on the recording platform and a table of
// moments.
#pragma once

#include "harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tallowby::testing {

using Lines = std::vector<std::string>;

// What was heard since the last call: "cue X.wav", "say a.wav b.wav", "stop".
struct Ear {
    Harness& h;
    std::size_t from = 0;
    Lines next() {
        h.spoken(); // every phrase said must be one the voice has
        Lines lines(h.platform.heard.begin() + static_cast<long>(from), h.platform.heard.end());
        from = h.platform.heard.size();
        return lines;
    }
};

struct Moment {
    const char* what;
    std::function<void(Harness&)> before; // brings play to the moment
    std::function<void(Harness&)> act;    // the moment itself
    long long wait;                       // ms of play after it
    Lines heard;                          // from the moment on
};

// Each moment played in a game of its own: what is heard from it on.
inline void expectHeard(std::span<const Moment> moments) {
    for (const Moment& m : moments) {
        Harness h;
        Ear ear{h};
        m.before(h);
        ear.next();
        m.act(h);
        h.advance(m.wait);
        EXPECT_EQ(ear.next(), m.heard) << m.what;
        EXPECT_TRUE(h.app.faults().empty()) << m.what;
    }
}

// The activity's Speaker says its instruction again when clicked, and when
// reached by the keyboard and pressed as a screen reader presses it.
inline void expectSpeakerSays(const std::string& window, const std::vector<int>& deck,
                              const std::vector<int>& draws, const Lines& heard) {
    Harness h;
    Ear ear{h};
    if (!draws.empty()) h.willDraw(deck, draws);
    h.openActivity(window);
    h.advance(2000);
    ear.next();
    h.click(window, "Speaker");
    EXPECT_EQ(ear.next(), heard) << window;
    const std::vector<int> order = h.keyboard.focusOrder(h.form(window));
    const int speaker = h.form(window).indexOf("Speaker");
    EXPECT_NE(std::find(order.begin(), order.end(), speaker), order.end()) << window;
    h.keyboard.press(window, speaker);
    EXPECT_EQ(ear.next(), heard) << window << " by the keyboard";
    EXPECT_TRUE(h.app.faults().empty()) << window;
}

// Tab through the activity's window until the tile has the focus: what is
// said as it gets it.
inline void expectFocusSays(const std::string& window, const std::string& tile, const std::string& said,
                            const std::function<void(Harness&)>& before = {}) {
    Harness g;
    Ear e{g};
    if (before) before(g);
    g.openActivity(window);
    g.advance(3000);
    e.next();
    const int index = g.form(window).indexOf(tile);
    Lines heard;
    for (int k = 0; k < 40 && g.keyboard.focus(g.form(window)).widget != index; ++k) {
        g.key(window, Key::Tab);
        heard = e.next();
    }
    EXPECT_EQ(heard, Lines{said}) << window;
}

} // namespace tallowby::testing
