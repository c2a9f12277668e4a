// SPDX-License-Identifier: GPL-3.0-or-later
// The level-end window: its two layouts, Next Level asking Number Matching
// for round 2, and the way back to the menu.
#include "level_end.h"

#include "core/catalogue.h"
#include "core/forms/number_text.h"
#include "core/windows.h"
#include "matching.h"

namespace tallowby::level_end {
namespace {

FormDef table() {
    FormDef f = window("levelup", "Level End", 7230, 2520);
    f.widgets = {
        textField("Previouslvltxt", 240, 3000, 1215, 375),
        picture("Image4", 4440, 240, 2550, 585, "levelup.Image4"),
        picture("completepic", 7320, 0, 7230, 2535, "levelup.completepic"),
        picture("Image2", 360, 1800, 2550, 585, "levelup.Image2"),
        picture("Image1", 0, 0, 7230, 2535, "levelup.Image1"),
    };
    return f;
}

// Where the buttons stand once loaded, after round 1; after round 2 Back To
// Menu alone, top left, over the completion panel.
constexpr float kNextLevelLeft = 240, kNextLevelTop = 1800;
constexpr float kBackToMenuLeft = 4440, kBackToMenuTop = 120;
constexpr float kBackToMenuAloneLeft = 240, kBackToMenuAloneTop = 240;

// The level end's state: the round just finished, as Number Matching has it.
struct LevelEnd {
    int finishedRound = 0; // none yet
};

// The window from its model: the layout for the round finished, and the
// hidden field.
void show(const LevelEnd& end, Form& f) {
    f.textField(kFinishedRound).setText(end.finishedRound != 0 ? numberText(end.finishedRound) : "");
    if (end.finishedRound == 2) {
        // Both rounds done: the completion panel, and no next level to offer.
        f.picture(kRoundPanel).setVisible(false);
        f.picture(kBackToMenu).move(kBackToMenuAloneLeft, kBackToMenuAloneTop);
        f.picture(kCompletePanel).move(0, 0);
        f.picture(kNextLevel).setVisible(false);
    } else {
        f.picture(kNextLevel).move(kNextLevelLeft, kNextLevelTop);
        f.picture(kBackToMenu).move(kBackToMenuLeft, kBackToMenuTop);
    }
}

// Loaded afresh at every round end, so the fanfare plays once per round.
void showRoundEnd(Forms& app) {
    Form& f = app.form(kWindow);
    LevelEnd& end = f.model<LevelEnd>();
    end.finishedRound = matching::currentRound(app);
    show(end, f);
    app.playCue(cue::kEndLevel);
    app.say(kWindow, {end.finishedRound == 2 ? "matching-levels-all-done.wav" : "matching-level-done.wav"});
}

// "Next Level": Number Matching starts its round 2; this window goes.
void nextLevel(Forms& app) {
    matching::startRound2(app);
    app.unload(kWindow);
}

// "Back To Menu": both windows go; the menu, open behind them, comes forward.
void backToMenu(Forms& app) {
    app.unload(kWindow);
    app.unload(matching::kWindow);
    app.show(kMenuWindow);
}

} // namespace

void showFinishedRound(Forms& app) {
    Form& f = app.form(kWindow); // loading it runs its set-up
    LevelEnd& end = f.model<LevelEnd>();
    end.finishedRound = matching::currentRound(app);
    show(end, f);
    app.show(kWindow);
}

FormDef definition() {
    FormDef f = table();
    f.onLoad(showRoundEnd);
    f.onClick(kNextLevel, nextLevel);
    f.onClick(kBackToMenu, backToMenu);
    return f;
}

} // namespace tallowby::level_end
