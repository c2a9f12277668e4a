// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: four activity bars, About and EXIT, and the bars' slide.
#include "main_menu.h"

#include "activities/registry.h"
#include "app/catalogue.h"
#include "app/forms/number_text.h"
#include "web_addresses.h"

namespace tallowby {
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

constexpr float kBarHome = 1800;

} // namespace

void main_Form_Load(Forms& app) {
    Form& f = app.form("main");
    for (const Activity& a : activities())
        f.timer(a.slideTimer).setEnabled(false);
    f.label("timelbl").setCaption("8");
    f.picture("Image3").move(kBarHome, 2880);
    main_ShowVoice(app);
}

// Activity bars: the chime, then the bar's slide.
void main_bar_Click(Forms& app, const Activity& activity) {
    app.playCue(cue::kChime);
    app.form("main").timer(activity.slideTimer).setEnabled(true);
    // The slide leaves a second: enough to get the activity's pictures ready.
    app.comingSoon(activity.window);
}

void main_Image6_Click(Forms& app) {
    app.show("About");
}
void main_Label1_Click(Forms& app) {
    app.show("info");
}

void main_FullScreen_Click(Forms& app) {
    app.toggleFullScreen();
}

void main_ShowVoice(Forms& app) {
    Form& f = app.form("main");
    f.picture("VoiceOn").setVisible(app.voice().on());
    f.picture("VoiceOff").setVisible(!app.voice().on());
}

// For this run only: nothing is saved. The cues play on either way.
void main_SetVoice(Forms& app, bool on) {
    app.voice().setOn(on);
    if (app.isLoaded("main")) main_ShowVoice(app);
}

void main_Image2_Click(Forms& app) {
    app.openAddress("main", web::kMakerHomePage);
    main_UnloadAllForms(app, "main");
    app.unload("main");
}

// One tick of a bar's slide. The countdown in timelbl is shared by every
// running slide, so two bars at once each move in bigger steps.
void main_movetimer_Timer(Forms& app, const Activity& activity) {
    Form& f = app.form("main");
    Label countdown = f.label("timelbl");
    countdown.setCaption(numberText(readLenient(countdown.caption()) - 1));
    double n = app.readStrict(countdown.caption());
    if (n <= 7 && n >= -62) {
        f.picture(activity.bar).setLeft(static_cast<float>(1900 + 100 * (7 - n)));
    } else if (n == -63) {
        f.picture(activity.bar).setLeft(kBarHome);
        f.timer(activity.slideTimer).setEnabled(false);
        countdown.setCaption("8");
        app.show(activity.window);
    }
}

void main_UnloadAllForms(Forms& app, const std::string& keep) {
    std::vector<std::string> loaded = app.loadedNames();
    for (const auto& name : loaded)
        if (name != keep) app.unload(name);
}

FormDef main_definition() {
    FormDef f = table();
    f.onLoad(main_Form_Load);
    for (const Activity& a : activities()) {
        f.onClick(a.bar, [&a](Forms& app) { main_bar_Click(app, a); });
        f.onTimer(a.slideTimer, [&a](Forms& app) { main_movetimer_Timer(app, a); });
    }
    f.onClick("Image6", main_Image6_Click);
    f.onClick("Label1", main_Label1_Click);
    f.onClick("Image2", main_Image2_Click);
    f.onClick("FullScreen", main_FullScreen_Click);
    f.onClick("VoiceOn", [](Forms& app) { main_SetVoice(app, false); });
    f.onClick("VoiceOff", [](Forms& app) { main_SetVoice(app, true); });
    // A child who cannot read yet hears what a bar or button is by resting
    // the pointer on it or moving the keyboard's focus to it.
    const auto speaks = [&f](const char* widget, std::string phrase) {
        const Handler say = [phrase](Forms& app) { app.say("main", {phrase}); };
        f.onRest(widget, say);
        f.onFocus(widget, say);
    };
    for (const Activity& a : activities())
        speaks(a.bar, a.namePhrase);
    speaks("Image6", "menu-about.wav");
    speaks("Image2", "menu-exit.wav");
    return f;
}

} // namespace tallowby
