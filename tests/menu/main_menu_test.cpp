// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu as the child uses it: bars, their slide, About and EXIT.
#include "core/activities/registry.h"
#include "core/menu/main_menu.h"
#include "core/menu/web_addresses.h"
#include "core/windows.h"
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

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
    // The window of the activity that the bar opens.
    static std::string windowOf(const char* bar) {
        for (const Activity& a : activities())
            if (const char* its = main_menu::barOf(a); its && std::string(its) == bar) return a.window;
        return "";
    }
    const std::string top = windowOf(main_menu::kTopBar), second = windowOf(main_menu::kSecondBar),
                      bottom = windowOf(main_menu::kBottomBar);
    void TearDown() override { EXPECT_TRUE(h.app.faults().empty()); }
};

TEST_F(Menu, OpensIdleWithTheFourBarsInOneColumn) {
    EXPECT_EQ(menu().caption(), "Tallowby - MATH - Numbers 1-10");
    EXPECT_EQ(menu().width(), 8835);
    EXPECT_EQ(menu().height(), 7575);
    EXPECT_EQ(h.app.visibleFrontToBack(), Names{main_menu::kWindow});
    const struct {
        const char* bar;
        float top;
    } bars[] = {{main_menu::kTopBar, 2880},
                {main_menu::kSecondBar, 3480},
                {main_menu::kThirdBar, 4080},
                {main_menu::kBottomBar, 4680}};
    for (const auto& b : bars) {
        EXPECT_EQ(left(b.bar), 1800) << b.bar;
        EXPECT_EQ(menu().picture(b.bar).top(), b.top) << b.bar;
    }
    EXPECT_EQ(countdown(), "8");
    EXPECT_EQ(h.clock.runningCount(), 0);
}

// The registry lists the activities in the menu's order and knows nothing of
// bars; the menu hands them out top to bottom, and one it has no bar for
// gets none.
TEST(MenuBars, TheIthActivityTakesTheIthBarAndAnActivityBeyondThemNone) {
    const auto list = activities();
    ASSERT_EQ(list.size(), std::size(main_menu::kBars));
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_STREQ(main_menu::barOf(list[i]), main_menu::kBars[i].picture) << list[i].title;
    const Activity unlisted{"Unlisted", "Unlisted", nullptr, "menu-unlisted.wav"};
    EXPECT_EQ(main_menu::barOf(unlisted), nullptr);
}

TEST_F(Menu, EachBarChimesAndSlidesSeventyOneTicksIntoItsActivity) {
    EXPECT_EQ(activities().size(), 4u) << "one activity for each bar";
    for (const Activity& c : activities()) {
        Coming coming; // outlives the harness that tells it
        Harness h;
        h.app.addObserver(&coming);
        h.click(main_menu::kWindow, main_menu::barOf(c));
        EXPECT_EQ(h.cues(), Names{"Chime.wav"}) << "only the chime before the window opens";
        // Told at the click, so the front end has the slide to get it ready;
        // nothing is loaded before its time.
        EXPECT_EQ(coming.windows, Names{c.window});
        EXPECT_FALSE(h.loaded(c.window));
        EXPECT_EQ(h.platform.sounds.front(), "/opt/tallowby/Chime.wav") << "beside the program";
        Picture bar = h.form(main_menu::kWindow).picture(main_menu::barOf(c));
        for (int k = 1; k <= 70; ++k) {
            h.advance(kFastestTickMs);
            ASSERT_EQ(bar.left(), 1800 + 100 * k) << main_menu::barOf(c) << " tick " << k;
            ASSERT_FALSE(h.loaded(c.window)) << main_menu::barOf(c) << " tick " << k;
        }
        h.advance(kFastestTickMs);
        EXPECT_EQ(bar.left(), 1800) << main_menu::barOf(c);
        EXPECT_EQ(h.form(main_menu::kWindow).label(main_menu::kSlideCountdown).caption(), "8");
        EXPECT_EQ(h.app.visibleFrontToBack(), (Names{c.window, main_menu::kWindow})) << main_menu::barOf(c);
        // Its own window, its caption as its table begins it.
        EXPECT_EQ(h.form(c.window).caption().rfind(h.app.definition(c.window)->caption, 0), 0u)
            << main_menu::barOf(c);
        EXPECT_EQ(h.clock.runningCount(), 0) << main_menu::barOf(c) << ": the bar's timer is off";
        h.advance(5000);
        EXPECT_EQ(bar.left(), 1800) << "nothing more moves";
        EXPECT_EQ(coming.windows, Names{c.window}) << "told once";
    }
}

TEST_F(Menu, ASecondClickDuringTheSlideChimesAgainAndChangesNothingElse) {
    h.click(main_menu::kWindow, main_menu::kTopBar);
    for (int k = 0; k < 10; ++k)
        tick();
    h.click(main_menu::kWindow, main_menu::kTopBar);
    EXPECT_EQ(h.cues(), (Names{"Chime.wav", "Chime.wav"}));
    EXPECT_EQ(left(main_menu::kTopBar), 2800);
    EXPECT_EQ(countdown(), "-2");
    for (int k = 11; k <= 70; ++k)
        tick();
    EXPECT_FALSE(h.loaded(top));
    tick();
    EXPECT_TRUE(h.visible(top));
    const Names cues = h.cues();
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "Chime.wav"), 2) << "the slide chimes no more";
}

TEST_F(Menu, TwoBarsAtOnceShareTheCountdown) {
    h.click(main_menu::kWindow, main_menu::kTopBar); // its timer started first, so it ticks first
    tick();
    EXPECT_EQ(left(main_menu::kTopBar), 1900);
    h.click(main_menu::kWindow, main_menu::kBottomBar);
    // From here the two timers tick alternately, each lowering the shared countdown.
    tick(); // the top bar ticks (countdown 6), the bottom one started mid-period ticks right after
    EXPECT_EQ(left(main_menu::kTopBar), 2000);
    EXPECT_EQ(left(main_menu::kBottomBar), 2100)
        << "the bottom bar's first own tick already sees countdown 5";
    tick();
    EXPECT_EQ(left(main_menu::kTopBar), 2200) << "200 twips per own tick";
    EXPECT_EQ(left(main_menu::kBottomBar), 2300);
    // The countdown reaches -63 on a bottom bar tick: 71 decrements in all.
    int ticks = 5;
    while (!h.loaded(bottom) && !h.loaded(top)) {
        h.advance(1);
        ASSERT_LT(++ticks, 2000);
    }
    EXPECT_TRUE(h.visible(bottom)) << "the later-started bar got the -63";
    EXPECT_FALSE(h.loaded(top));
    EXPECT_EQ(left(main_menu::kBottomBar), 1800);
    EXPECT_EQ(countdown(), "8");
    // The other bar slides anew from 1900 and needs 71 ticks of its own.
    tick();
    EXPECT_EQ(left(main_menu::kTopBar), 1900);
    for (int k = 2; k <= 70; ++k)
        tick();
    EXPECT_FALSE(h.loaded(top));
    tick();
    EXPECT_EQ(h.app.visibleFrontToBack(), (Names{top, bottom, main_menu::kWindow}));
    EXPECT_EQ(left(main_menu::kTopBar), 1800);
    EXPECT_EQ(h.clock.runningCount(), 0);
}

TEST_F(Menu, ChoosingAnOpenActivityAgainBringsItForwardUnchanged) {
    h.click(main_menu::kWindow, main_menu::kSecondBar);
    h.advance(71 * kFastestTickMs);
    Form* first = &h.form(second);
    h.form(second).setCaption("played a while");
    h.app.activated(main_menu::kWindow);
    h.click(main_menu::kWindow, main_menu::kSecondBar);
    h.advance(71 * kFastestTickMs);
    EXPECT_EQ(&h.form(second), first) << "not reloaded";
    EXPECT_EQ(h.form(second).caption(), "played a while");
    EXPECT_EQ(h.app.visibleFrontToBack().front(), second);
}

TEST_F(Menu, ExitOpensTheHomePageUnloadsEverythingAndEnds) {
    const struct {
        const char* name;
        std::function<void(Harness&)> before;
    } cases[] = {
        {"idle", [](Harness&) {}},
        {"during a slide",
         [](Harness& h) {
             h.click(main_menu::kWindow, main_menu::kTopBar);
             h.advance(30 * kFastestTickMs);
         }},
        {"with an activity, About and a hidden window",
         [](Harness& h) {
             h.click(main_menu::kWindow, main_menu::kThirdBar);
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
        EXPECT_EQ(h.platform.addresses[0].first, main_menu::kWindow);
        EXPECT_EQ(h.platform.addresses[0].second, web::kMakerHomePage);
        h.advance(5000);
        EXPECT_TRUE(h.app.loadedNames().empty()) << c.name << ": no activity opens afterwards";
    }
}

TEST_F(Menu, ClosingTheMenuLeavesAnOpenActivityRunning) {
    h.click(main_menu::kWindow, main_menu::kTopBar);
    h.advance(71 * kFastestTickMs);
    h.closeBox(main_menu::kWindow);
    EXPECT_FALSE(h.app.ended());
    EXPECT_EQ(h.app.loadedNames(), Names{top});
    h.closeBox(top);
    EXPECT_TRUE(h.app.ended());
}

TEST_F(Menu, ClosingTheMenuMidSlideAbandonsTheSlide) {
    h.click(main_menu::kWindow, main_menu::kAbout); // About keeps the program alive
    h.click(main_menu::kWindow, main_menu::kTopBar);
    h.advance(20 * kFastestTickMs);
    h.closeBox(main_menu::kWindow);
    h.advance(5000);
    EXPECT_EQ(h.app.loadedNames(), Names{"About"});
}

TEST_F(Menu, ATouchOfAClosedMenuLoadsItAfresh) {
    h.click(main_menu::kWindow, main_menu::kAbout);
    h.closeBox(main_menu::kWindow);
    Form& menu = h.app.form(main_menu::kWindow); // as an activity does with savtxt
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(menu.label(main_menu::kSlideCountdown).caption(), "8");
    EXPECT_EQ(menu.picture(main_menu::kTopBar).left(), 1800);
    EXPECT_EQ(menu.picture(main_menu::kTopBar).top(), 2880);
}

// The full-screen button asks for full screen, by mouse or by keys, and
// changes nothing else: no cue, no window, no slide.
// The buttons the game's menu gained in its free bottom-left corner, each by
// a click and by the keys: they ask the platform and do nothing else.
TEST(MenuCornerButtons, EachAsksThePlatformAndDoesNothingElse) {
    struct Case {
        const char* button;
        std::function<std::size_t(const RecordingPlatform&)> asked;
    };
    const Case cases[] = {
        {main_menu::kFullScreen, [](const RecordingPlatform& p) { return std::size_t(p.fullScreenToggles); }},
        {main_menu::kLanguage, [](const RecordingPlatform& p) { return p.languageOffers.size(); }},
    };
    for (const Case& c : cases) {
        Harness h;
        Form& menu = h.form(main_menu::kWindow);
        h.click(main_menu::kWindow, c.button);
        EXPECT_EQ(c.asked(h.platform), 1u) << c.button;
        h.key(main_menu::kWindow, Key::Tab); // the first key only shows the focus
        for (int step = 0; step < 16 && h.keyboard.focus(menu).widget != menu.indexOf(c.button); ++step)
            h.key(main_menu::kWindow, Key::Tab);
        h.key(main_menu::kWindow, Key::Enter);
        EXPECT_EQ(c.asked(h.platform), 2u) << c.button;
        EXPECT_TRUE(h.cues().empty()) << c.button;
        EXPECT_EQ(h.app.visibleFrontToBack(), Names{main_menu::kWindow}) << c.button;
        EXPECT_EQ(menu.label(main_menu::kSlideCountdown).caption(), "8") << c.button;
        EXPECT_EQ(h.clock.runningCount(), 0) << c.button;
        EXPECT_TRUE(h.app.faults().empty()) << c.button;
    }
}
// The list opens over the button that asked for it.
TEST_F(Menu, TheLanguageButtonOffersTheListOverItself) {
    h.click(main_menu::kWindow, main_menu::kLanguage);
    EXPECT_EQ(h.platform.languageOffers, Names{std::string(main_menu::kWindow) + "." + main_menu::kLanguage});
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
