// SPDX-License-Identifier: GPL-3.0-or-later
// The voice as a child hears it on the menu, and what every activity's
// Speaker does. What each activity says at each moment of its play is
// tested beside it (tests/activities/<name>/voice_test.cpp).
#include "core/activities/registry.h"
#include "core/language/languages.h"
#include "core/menu/main_menu.h"
#include "tests/harness/ear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tallowby::testing {
namespace {

const Activity& activityOn(const char* bar) {
    for (const Activity& a : activities())
        if (std::string(main_menu::barOf(a)) == bar) return a;
    throw std::logic_error(std::string(bar) + " opens no activity");
}

TEST(TheVoice, TheMenusToggleShowsWhichAndSwitchesTheVoice) {
    Harness h;
    Form& menu = h.form(main_menu::kWindow);
    EXPECT_TRUE(h.visible(main_menu::kWindow));
    EXPECT_TRUE(menu.picture(main_menu::kVoiceOn).visible());
    EXPECT_FALSE(menu.picture(main_menu::kVoiceOff).visible());
    h.click(main_menu::kWindow, main_menu::kVoiceOn);
    EXPECT_FALSE(h.app.voice().on());
    EXPECT_FALSE(menu.picture(main_menu::kVoiceOn).visible());
    EXPECT_TRUE(menu.picture(main_menu::kVoiceOff).visible());
    h.click(main_menu::kWindow, main_menu::kVoiceOff);
    EXPECT_TRUE(h.app.voice().on());
    EXPECT_TRUE(menu.picture(main_menu::kVoiceOn).visible());
}

// Every activity's window has a Speaker (the same name in each table): the
// keyboard reaches it, and it says something of that activity, never a cue.
// What it says is tested beside each activity.
TEST(TheVoice, EveryActivityHasASpeakerThatSaysItsInstruction) {
    for (const Activity& a : activities()) {
        Harness h;
        Ear ear{h};
        h.openActivity(a.window);
        h.advance(2000);
        ear.next();
        h.click(a.window, "Speaker");
        const Lines heard = ear.next();
        ASSERT_EQ(heard.size(), 1u) << a.window;
        EXPECT_TRUE(heard[0].starts_with("say ")) << a.window;
        const std::vector<int> order = h.keyboard.focusOrder(h.form(a.window));
        EXPECT_NE(std::find(order.begin(), order.end(), h.form(a.window).indexOf("Speaker")), order.end())
            << a.window;
    }
}

TEST(TheVoice, APointerRestingOnAMenuBarSaysItsNameOnce) {
    Harness h;
    Ear ear{h};
    const Activity& second = activityOn(main_menu::kSecondBar);
    const auto [x, y] = h.reachablePoint(main_menu::kWindow, main_menu::barOf(second));
    h.move(main_menu::kWindow, x, y, kNoButton);
    h.advance(499);
    EXPECT_TRUE(ear.next().empty()) << "not before half a second";
    h.advance(1);
    EXPECT_EQ(ear.next(), Lines{std::string("say ") + second.namePhrase});
    h.move(main_menu::kWindow, x + 30, y, kNoButton);
    h.advance(2000);
    EXPECT_TRUE(ear.next().empty()) << "said once while the pointer stays on the bar";

    h.move(main_menu::kWindow, 100, 100, kNoButton); // the background
    const auto [ex, ey] = h.reachablePoint(main_menu::kWindow, main_menu::kExit);
    h.move(main_menu::kWindow, ex, ey, kNoButton);
    h.advance(500);
    EXPECT_EQ(ear.next(), Lines{"say menu-exit.wav"});

    h.move(main_menu::kWindow, x, y, kNoButton);
    h.advance(200);
    h.move(main_menu::kWindow, 100, 100, kNoButton);
    h.advance(1000);
    EXPECT_TRUE(ear.next().empty()) << "passing over a bar says nothing";

    h.move(main_menu::kWindow, x, y, kNoButton);
    h.advance(200);
    h.press(main_menu::kWindow, x, y);
    h.release(main_menu::kWindow, x, y);
    h.advance(600);
    EXPECT_EQ(ear.next(), (Lines{"cue Chime.wav"})) << "a click is no rest, and menu-exit was heard out";
}

// The language changed mid-run is heard from the next phrase on, each from
// its own folder; English is the voice folder's own files.
TEST(TheVoice, SpeaksTheLanguageSetFromItsNextPhrase) {
    Harness h;
    Ear ear{h};
    const auto exit = h.reachablePoint(main_menu::kWindow, main_menu::kExit);
    const auto restOnExit = [&] {
        h.move(main_menu::kWindow, 100, 100, kNoButton);
        h.move(main_menu::kWindow, exit.first, exit.second, kNoButton);
        h.advance(500);
        return ear.next();
    };
    EXPECT_EQ(restOnExit(), Lines{"say menu-exit.wav"});
    for (const char* code : {"de", "pt_BR", "ru"}) {
        h.session.setLanguage(*findLanguage(code));
        EXPECT_EQ(restOnExit(), Lines{std::string("say ") + code + "/menu-exit.wav"});
    }
    h.session.setLanguage(english());
    EXPECT_EQ(restOnExit(), Lines{"say menu-exit.wav"});
}

// The bar's name belongs to the moment the pointer rested on it or the
// focus reached it: the click that follows cuts it with the chime, and it is
// not said again after the chime or after the window's startup cue; what is
// heard next is the activity's own.
TEST(TheVoice, ClickingABarDropsItsNameAndTheActivitysPhrasesFollow) {
    for (const bool byKeyboard : {false, true})
        for (const Activity& a : activities()) {
            Harness h;
            Ear ear{h};
            const std::string name = std::string("say ") + a.namePhrase;
            const std::string how =
                std::string(a.window) + (byKeyboard ? " by the keyboard" : " by the mouse");
            if (byKeyboard) {
                Form& menu = h.form(main_menu::kWindow);
                for (int k = 0; k < 16 && h.keyboard.focus(menu).widget != menu.indexOf(main_menu::barOf(a));
                     ++k)
                    h.key(main_menu::kWindow, Key::Tab);
                ASSERT_EQ(h.keyboard.focus(menu).widget, menu.indexOf(main_menu::barOf(a))) << how;
            } else {
                const auto [x, y] = h.reachablePoint(main_menu::kWindow, main_menu::barOf(a));
                h.move(main_menu::kWindow, x, y, kNoButton);
                h.advance(kRestMs);
            }
            ASSERT_EQ(ear.next().back(), name) << how;
            h.advance(100); // the name is still being said
            if (byKeyboard)
                h.key(main_menu::kWindow, Key::Enter);
            else
                h.click(main_menu::kWindow, main_menu::barOf(a));
            h.advance(8000);
            const Lines heard = ear.next();
            ASSERT_GE(heard.size(), 2u) << how;
            EXPECT_EQ(heard[0], "stop") << how;
            EXPECT_EQ(heard[1], "cue Chime.wav") << how;
            EXPECT_EQ(std::count(heard.begin(), heard.end(), name), 0) << how;
            EXPECT_NE(std::find_if(heard.begin(), heard.end(),
                                   [](const std::string& l) { return l.starts_with("say "); }),
                      heard.end())
                << how << ": the activity says something of its own";
            EXPECT_TRUE(h.app.faults().empty()) << how;
        }
}

TEST(TheVoice, TheKeyboardsFocusSaysTheMenusBarsAndButtons) {
    Harness h;
    Ear ear{h};
    Lines said;
    // Once round the menu's order: the first key shows the focus on the first.
    const std::size_t keys = h.keyboard.focusOrder(h.form(main_menu::kWindow)).size();
    for (std::size_t k = 0; k < keys; ++k) {
        h.key(main_menu::kWindow, Key::Tab);
        for (const std::string& line : ear.next())
            said.push_back(line);
    }
    Lines names;
    for (const Activity& a : activities())
        names.push_back(std::string("say ") + a.namePhrase);
    names.insert(names.end(), {"say menu-about.wav", "say menu-exit.wav"});
    for (const std::string& name : names)
        EXPECT_EQ(std::count(said.begin(), said.end(), name), 1) << name;
}

TEST(TheVoice, TheToggleKeepsTheKeyboardsFocus) {
    Harness h;
    Form& menu = h.form(main_menu::kWindow);
    for (int k = 0; k < 16 && h.keyboard.focus(menu).widget != menu.indexOf(main_menu::kVoiceOn); ++k)
        h.key(main_menu::kWindow, Key::Tab);
    ASSERT_EQ(h.keyboard.focus(menu).widget, menu.indexOf(main_menu::kVoiceOn));
    h.key(main_menu::kWindow, Key::Enter);
    EXPECT_FALSE(h.app.voice().on());
    EXPECT_EQ(h.keyboard.focus(menu).widget, menu.indexOf(main_menu::kVoiceOff));
    h.key(main_menu::kWindow, Key::Enter);
    EXPECT_TRUE(h.app.voice().on());
    EXPECT_EQ(h.keyboard.focus(menu).widget, menu.indexOf(main_menu::kVoiceOn));
}

} // namespace
} // namespace tallowby::testing
