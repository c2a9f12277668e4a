// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: a bar for each of the first four activities, About and
// EXIT, and the bars' slide.
#include "main_menu.h"

#include "about.h"
#include "core/activities/registry.h"
#include "core/catalogue.h"
#include "core/forms/number_text.h"
#include "core/outcome_windows.h"
#include "main_menu_model.h"
#include "web_addresses.h"

#include <iterator>
#include <span>

namespace tallowby::main_menu {
namespace {

FormDef table() {
    FormDef f = window("main", "Tallowby - MATH - Numbers 1-10", 8835, 7575);
    f.widgets = {
        textField("savtxt", 9360, 720, 855, 285),
        timer("movetimer4", 1),
        timer("movetimer3", 1),
        timer("movetimer2", 1),
        timer("movetimer", 1),
        // Added to the game's menu: full screen for a child or a teacher
        // who does not know F11. In the free bottom-left corner.
        picture("FullScreen", 240, 6375, 540, 540, "main.FullScreen"),
        // The voice on and off, beside it: one of the two shows at a time.
        picture("VoiceOn", 1020, 6375, 540, 540, "main.VoiceOn"),
        picture("VoiceOff", 1020, 6375, 540, 540, "main.VoiceOff"),
        // The language, beside them: for the adult, who picks it from a
        // list of every language by its own name.
        picture("Language", 1800, 6375, 540, 540, "main.Language"),
        picture("Image7", 1800, 4680, 4800, 480, "main.Image7"),
        picture("Image6", 6360, 6360, 2310, 465, "main.Image6"),
        picture("Image5", 1800, 4080, 4800, 480, "main.Image5"),
        label("timelbl", 11760, 240, 1335, 495, "").withBackground(kWhite),
        picture("Image4", 1800, 3480, 4800, 480, "main.Image4"),
        picture("Image3", 2040, 2280, 4800, 480, "main.Image3"),
        label("Label1", 9360, 120, 1335, 255, "Outcome N1")
            .withFont("Arial", 11.25f, true)
            .withColour(kWhite),
        picture("Image2", 6360, 6960, 2310, 465, "main.Image2"),
        picture("Image1", 0, 0, 8865, 8010, "main.Image1"),
    };
    return f;
}

// Where a bar rests. The table puts the top bar higher and to the right;
// loading puts it in line with the others.
constexpr float kBarHome = 1800;
constexpr float kTopBarTop = 2880;

void showVoice(Forms& app) {
    Form& f = app.form(kWindow);
    f.picture(kVoiceOn).setVisible(app.voice().on());
    f.picture(kVoiceOff).setVisible(!app.voice().on());
}

// The menu's hidden field shows the slide's countdown; nothing reads it back.
void show(const Slide& slide, Form& f) {
    f.label(kSlideCountdown).setCaption(numberText(slide.countdown));
}

void loadMenu(Forms& app) {
    Form& f = app.form(kWindow);
    for (const Bar& bar : kBars)
        f.timer(bar.slide).setEnabled(false);
    Slide& slide = f.model<Slide>();
    slide = Slide{};
    show(slide, f);
    f.picture(kTopBar).move(kBarHome, kTopBarTop);
    // Hidden, it is out of the keys' order and the pointer's reach too.
    f.picture(kFullScreen).setVisible(app.hasFullScreen());
    showVoice(app);
}

// Activity bars: the chime, then the bar's slide.
void startSlide(Forms& app, const Activity& activity, const Bar& bar) {
    app.playCue(cue::kChime);
    app.form(kWindow).timer(bar.slide).setEnabled(true);
    // The slide leaves a second: enough to get the activity's pictures ready.
    app.comingSoon(activity.window);
}

void openAbout(Forms& app) {
    app.show(about::kWindow);
}
void openOutcomes(Forms& app) {
    app.show(outcome::kWindowN1);
}

void toggleFullScreen(Forms& app) {
    app.toggleFullScreen();
}

void unloadAllBut(Forms& app, const std::string& keep) {
    std::vector<std::string> loaded = app.loadedNames();
    for (const auto& name : loaded)
        if (name != keep) app.unload(name);
}

void exitGame(Forms& app) {
    app.openAddress(kWindow, web::kMakerHomePage);
    unloadAllBut(app, kWindow);
    app.unload(kWindow);
}

// One tick of a bar's slide, on the countdown every running slide shares.
void slideBar(Forms& app, const Activity& activity, const Bar& bar) {
    Form& f = app.form(kWindow);
    Slide& slide = f.model<Slide>();
    const SlideTick step = tickSlide(slide);
    show(slide, f);
    switch (step.bar) {
    case SlideTick::Bar::Moves:
        f.picture(bar.picture).setLeft(step.left);
        break;
    case SlideTick::Bar::Arrives:
        f.picture(bar.picture).setLeft(kBarHome);
        f.timer(bar.slide).setEnabled(false);
        app.show(activity.window);
        break;
    case SlideTick::Bar::Stays:
        break;
    }
}

} // namespace

const char* barOf(const Activity& activity) {
    const std::span<const Activity> list = activities();
    for (std::size_t i = 0; i < list.size() && i < std::size(kBars); ++i)
        if (&list[i] == &activity) return kBars[i].picture;
    return nullptr;
}

// For this run only: nothing is saved. The cues play on either way.
void setVoice(Forms& app, bool on) {
    app.voice().setOn(on);
    if (app.isLoaded(kWindow)) showVoice(app);
}

FormDef definition() {
    FormDef f = table();
    f.onLoad(loadMenu);
    const std::span<const Activity> list = activities();
    for (std::size_t i = 0; i < list.size() && i < std::size(kBars); ++i) {
        const Activity& a = list[i];
        const Bar& bar = kBars[i];
        f.onClick(bar.picture, [&a, &bar](Forms& app) { startSlide(app, a, bar); });
        f.onTimer(bar.slide, [&a, &bar](Forms& app) { slideBar(app, a, bar); });
    }
    f.onClick(kAbout, openAbout);
    f.onClick(kOutcomes, openOutcomes);
    f.onClick(kExit, exitGame);
    f.onClick(kFullScreen, toggleFullScreen);
    f.onClick(kVoiceOn, [](Forms& app) { setVoice(app, false); });
    f.onClick(kVoiceOff, [](Forms& app) { setVoice(app, true); });
    f.onClick(kLanguage, [](Forms& app) { app.offerLanguages(kWindow, kLanguage); });
    // A child who cannot read yet hears what a bar or button is by resting
    // the pointer on it or moving the keyboard's focus to it.
    const auto speaks = [&f](const char* widget, std::string phrase) {
        const Handler say = [phrase](Forms& app) { app.say(kWindow, {phrase}); };
        f.onRest(widget, say);
        f.onFocus(widget, say);
    };
    for (std::size_t i = 0; i < list.size() && i < std::size(kBars); ++i)
        speaks(kBars[i].picture, list[i].namePhrase);
    speaks(kAbout, "menu-about.wav");
    speaks(kExit, "menu-exit.wav");
    return f;
}

} // namespace tallowby::main_menu
