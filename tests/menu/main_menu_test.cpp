// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu as the child uses it: bars, their slide, About and EXIT.
#include "app/windows.h"
#include "menu/main_menu.h"
#include "menu/web_addresses.h"
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tallowby::testing {
namespace {

using Names = std::vector<std::string>;

// The windows a handler said will be shown soon.
struct Coming : FormsObserver {
    Names windows;
    void formComing(const FormDef& def) override { windows.push_back(def.name); }
};

struct Menu : ::testing::Test {
    Harness h;
    Form& menu() { return h.form(main_menu::kWindow); }
    float left(const char* bar) { return menu().picture(bar).left(); }
    std::string countdown() { return menu().label(main_menu::kSlideCountdown).caption(); }
    void tick() { h.advance(kFastestTickMs); }
    void TearDown() override { EXPECT_TRUE(h.app.faults().empty()); }
};

TEST_F(Menu, OpensIdleWithTheFourBarsInOneColumn) {
    EXPECT_EQ(menu().caption(), "Tallowby - MATH - Numbers 1-10");
    EXPECT_EQ(menu().width(), 8835);
    EXPECT_EQ(menu().height(), 7575);
    EXPECT_EQ(h.app.visibleFrontToBack(), Names{"main"});
    const struct {
        const char* bar;
        float top;
    } bars[] = {{"Image3", 2880}, {"Image4", 3480}, {"Image5", 4080}, {"Image7", 4680}};
    for (const auto& b : bars) {
        EXPECT_EQ(left(b.bar), 1800) << b.bar;
        EXPECT_EQ(menu().picture(b.bar).top(), b.top) << b.bar;
    }
    EXPECT_EQ(countdown(), "8");
    EXPECT_EQ(h.clock.runningCount(), 0);
}

TEST_F(Menu, EachBarChimesAndSlidesSeventyOneTicksIntoItsActivity) {
    const struct {
        const char* bar;
        const char* window;
        const char* caption;
    } cases[] = {
        {"Image3", "nummatch", "Number Matching - Round"},
        {"Image4", "MissingNum", "Putting Numbers 1-10 In Order"},
        {"Image5", "Sequence", "Complete The Sequence"},
        {"Image7", "NumberPicking", "Picking Numbers!"},
    };
    for (const auto& c : cases) {
        Coming coming; // outlives the harness that tells it
        Harness h;
        h.app.addObserver(&coming);
        h.click(main_menu::kWindow, c.bar);
        EXPECT_EQ(h.cues(), Names{"Chime.wav"}) << "only the chime before the window opens";
        // Told at the click, so the front end has the slide to get it ready;
        // nothing is loaded before its time.
        EXPECT_EQ(coming.windows, Names{c.window});
        EXPECT_FALSE(h.loaded(c.window));
        EXPECT_EQ(h.platform.sounds.front(), "/opt/tallowby/Chime.wav") << "beside the program";
        Picture bar = h.form(main_menu::kWindow).picture(c.bar);
        for (int k = 1; k <= 70; ++k) {
            h.advance(kFastestTickMs);
            ASSERT_EQ(bar.left(), 1800 + 100 * k) << c.bar << " tick " << k;
            ASSERT_FALSE(h.loaded(c.window)) << c.bar << " tick " << k;
        }
        h.advance(kFastestTickMs);
        EXPECT_EQ(bar.left(), 1800) << c.bar;
        EXPECT_EQ(h.form(main_menu::kWindow).label(main_menu::kSlideCountdown).caption(), "8");
        EXPECT_EQ(h.app.visibleFrontToBack(), (Names{c.window, "main"})) << c.bar;
        EXPECT_EQ(h.form(c.window).caption().rfind(c.caption, 0), 0u) << c.bar;
        EXPECT_EQ(h.clock.runningCount(), 0) << c.bar << ": the bar's timer is off";
        h.advance(5000);
        EXPECT_EQ(bar.left(), 1800) << "nothing more moves";
        EXPECT_EQ(coming.windows, Names{c.window}) << "told once";
    }
}

TEST_F(Menu, ASecondClickDuringTheSlideChimesAgainAndChangesNothingElse) {
    h.click(main_menu::kWindow, "Image3");
    for (int k = 0; k < 10; ++k)
        tick();
    h.click(main_menu::kWindow, "Image3");
    EXPECT_EQ(h.cues(), (Names{"Chime.wav", "Chime.wav"}));
    EXPECT_EQ(left("Image3"), 2800);
    EXPECT_EQ(countdown(), "-2");
    for (int k = 11; k <= 70; ++k)
        tick();
    EXPECT_FALSE(h.loaded("nummatch"));
    tick();
    EXPECT_TRUE(h.visible("nummatch"));
    const Names cues = h.cues();
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "Chime.wav"), 2) << "the slide chimes no more";
}

TEST_F(Menu, TwoBarsAtOnceShareTheCountdown) {
    h.click(main_menu::kWindow, "Image3"); // movetimer started first, so it ticks first
    tick();
    EXPECT_EQ(left("Image3"), 1900);
    h.click(main_menu::kWindow, "Image7");
    // From here the two timers tick alternately, each lowering the shared countdown.
    tick(); // Image3 ticks (countdown 6), Image7 started mid-period ticks right after
    EXPECT_EQ(left("Image3"), 2000);
    EXPECT_EQ(left("Image7"), 2100) << "Image7's first own tick already sees countdown 5";
    tick();
    EXPECT_EQ(left("Image3"), 2200) << "200 twips per own tick";
    EXPECT_EQ(left("Image7"), 2300);
    // The countdown reaches -63 on an Image7 tick: 71 decrements in all.
    int ticks = 5;
    while (!h.loaded("NumberPicking") && !h.loaded("nummatch")) {
        h.advance(1);
        ASSERT_LT(++ticks, 2000);
    }
    EXPECT_TRUE(h.visible("NumberPicking")) << "the later-started bar got the -63";
    EXPECT_FALSE(h.loaded("nummatch"));
    EXPECT_EQ(left("Image7"), 1800);
    EXPECT_EQ(countdown(), "8");
    // The other bar slides anew from 1900 and needs 71 ticks of its own.
    tick();
    EXPECT_EQ(left("Image3"), 1900);
    for (int k = 2; k <= 70; ++k)
        tick();
    EXPECT_FALSE(h.loaded("nummatch"));
    tick();
    EXPECT_EQ(h.app.visibleFrontToBack(), (Names{"nummatch", "NumberPicking", "main"}));
    EXPECT_EQ(left("Image3"), 1800);
    EXPECT_EQ(h.clock.runningCount(), 0);
}

TEST_F(Menu, ChoosingAnOpenActivityAgainBringsItForwardUnchanged) {
    h.click(main_menu::kWindow, "Image4");
    h.advance(71 * kFastestTickMs);
    Form* first = &h.form("MissingNum");
    h.form("MissingNum").setCaption("played a while");
    h.app.activated("main");
    h.click(main_menu::kWindow, "Image4");
    h.advance(71 * kFastestTickMs);
    EXPECT_EQ(&h.form("MissingNum"), first) << "not reloaded";
    EXPECT_EQ(h.form("MissingNum").caption(), "played a while");
    EXPECT_EQ(h.app.visibleFrontToBack().front(), "MissingNum");
}

TEST_F(Menu, ExitOpensTheHomePageUnloadsEverythingAndEnds) {
    const struct {
        const char* name;
        std::function<void(Harness&)> before;
    } cases[] = {
        {"idle", [](Harness&) {}},
        {"during a slide",
         [](Harness& h) {
             h.click(main_menu::kWindow, "Image3");
             h.advance(30 * kFastestTickMs);
         }},
        {"with an activity, About and a hidden window",
         [](Harness& h) {
             h.click(main_menu::kWindow, "Image5");
             h.advance(71 * kFastestTickMs);
             h.click(main_menu::kWindow, main_menu::kAbout);
             h.app.form("info3"); // touched, never shown
         }},
    };
    for (const auto& c : cases) {
        Harness h;
        c.before(h);
        h.click(main_menu::kWindow, main_menu::kExit);
        EXPECT_TRUE(h.app.ended()) << c.name;
        EXPECT_TRUE(h.app.loadedNames().empty()) << c.name;
        ASSERT_EQ(h.platform.addresses.size(), 1u) << c.name;
        EXPECT_EQ(h.platform.addresses[0].first, "main");
        EXPECT_EQ(h.platform.addresses[0].second, web::kMakerHomePage);
        h.advance(5000);
        EXPECT_TRUE(h.app.loadedNames().empty()) << c.name << ": no activity opens afterwards";
    }
}

TEST_F(Menu, ClosingTheMenuLeavesAnOpenActivityRunning) {
    h.click(main_menu::kWindow, "Image3");
    h.advance(71 * kFastestTickMs);
    h.closeBox("main");
    EXPECT_FALSE(h.app.ended());
    EXPECT_EQ(h.app.loadedNames(), Names{"nummatch"});
    h.closeBox("nummatch");
    EXPECT_TRUE(h.app.ended());
}

TEST_F(Menu, ClosingTheMenuMidSlideAbandonsTheSlide) {
    h.click(main_menu::kWindow, main_menu::kAbout); // About keeps the program alive
    h.click(main_menu::kWindow, "Image3");
    h.advance(20 * kFastestTickMs);
    h.closeBox("main");
    h.advance(5000);
    EXPECT_EQ(h.app.loadedNames(), Names{"About"});
}

TEST_F(Menu, ATouchOfAClosedMenuLoadsItAfresh) {
    h.click(main_menu::kWindow, main_menu::kAbout);
    h.closeBox("main");
    Form& menu = h.app.form(main_menu::kWindow); // as Number Picking does with savtxt
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(menu.label(main_menu::kSlideCountdown).caption(), "8");
    EXPECT_EQ(menu.picture("Image3").left(), 1800);
    EXPECT_EQ(menu.picture("Image3").top(), 2880);
}

// The full-screen button asks for full screen, by mouse or by keys, and
// changes nothing else: no cue, no window, no slide.
TEST_F(Menu, TheFullScreenButtonSwitchesFullScreenAndNothingElse) {
    h.click(main_menu::kWindow, main_menu::kFullScreen);
    EXPECT_EQ(h.platform.fullScreenToggles, 1);
    h.key("main", Key::Tab); // the first key only shows the focus
    for (int step = 0; step < 16 && h.keyboard.focus(menu()).widget != menu().indexOf(main_menu::kFullScreen);
         ++step)
        h.key("main", Key::Tab);
    h.key("main", Key::Enter);
    EXPECT_EQ(h.platform.fullScreenToggles, 2);
    EXPECT_TRUE(h.cues().empty());
    EXPECT_EQ(h.app.visibleFrontToBack(), Names{"main"});
    EXPECT_EQ(countdown(), "8");
    EXPECT_EQ(h.clock.runningCount(), 0);
}

// A browser with no full screen (iPhone Safari): the button is not there,
// for the pointer, the keys or a screen reader, and the rest of the menu is.
TEST(MenuWithoutFullScreen, ShowsNoFullScreenButton) {
    Harness h(std::vector<FormDef>{});
    h.platform.fullScreenExists = false;
    defineAllWindows(h.app);
    h.app.start(main_menu::kWindow);
    Form& menu = h.form(main_menu::kWindow);
    const int button = menu.indexOf(main_menu::kFullScreen);
    EXPECT_FALSE(menu.showsWidget(button));
    const std::vector<int> order = h.keyboard.focusOrder(menu);
    EXPECT_EQ(std::count(order.begin(), order.end(), button), 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), menu.indexOf(main_menu::kAbout)), 1);
    EXPECT_THROW(h.reachablePoint(main_menu::kWindow, main_menu::kFullScreen), std::exception);
    const Rect at = menu.widgets()[button].rect;
    h.clickAt(main_menu::kWindow, at.left + at.width / 2, at.top + at.height / 2);
    h.keyboard.press(main_menu::kWindow, button); // a screen reader's press
    EXPECT_EQ(h.platform.fullScreenToggles, 0);
    EXPECT_TRUE(h.app.faults().empty());
}

} // namespace
} // namespace tallowby::testing
