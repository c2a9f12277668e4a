// SPDX-License-Identifier: GPL-3.0-or-later
// The level-end window: its two layouts, round 2 and the way back to the menu.
#include "levelup.h"

#include "activities/deck.h"
#include "app/catalogue.h"
#include "app/forms/number_text.h"
#include "nummatch.h"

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
// The round-1 tiles wait off the window while round 2 plays.
constexpr float kRound1TilesParkTop = 2040;

namespace matching = number_matching;

// Loaded afresh at every round end, so the fanfare plays once per round.
void showRoundEnd(Forms& app) {
    Form& f = app.form(kWindow);
    f.picture(kNextLevel).move(kNextLevelLeft, kNextLevelTop);
    f.picture(kBackToMenu).move(kBackToMenuLeft, kBackToMenuTop);
    app.playCue(cue::kEndLevel);
    if (app.form(matching::kWindow).textField(matching::kRound).text() == "2") {
        // Both rounds done: the completion panel, and no next level to offer.
        f.picture(kRoundPanel).setVisible(false);
        f.picture(kBackToMenu).move(kBackToMenuAloneLeft, kBackToMenuAloneTop);
        f.picture(kCompletePanel).move(0, 0);
        f.picture(kNextLevel).setVisible(false);
        app.say(kWindow, {"levels-all-done.wav"});
    } else {
        app.say(kWindow, {"level-done.wav"});
    }
}

// "Next Level": round 2 in the Number Matching window, which this touch loads
// again if the child has closed it meanwhile.
void nextLevel(Forms& app) {
    Form& m = app.form(matching::kWindow);
    QuestionDeck& deck = m.model<QuestionDeck>();
    TextField round = m.textField(matching::kRound);
    if (round.text() == "1") {
        round.setText(numberText(readLenient(round.text()) + 1));
        deck.clear();
        deck.add(matching::kRound2Keys);
        for (int n = 1; n <= 5; ++n) {
            m.picture("dot" + std::to_string(n)).move(matching::kParkLeft, kRound1TilesParkTop);
            m.picture("big" + std::to_string(n)).move(matching::kParkLeft, kRound1TilesParkTop);
        }
    }
    m.textField(matching::kClickedOn).setText("");
    deck.forgetDrawn();
    matching::greyAllLights(app);
    show(deck, m);
    matching::askRound2Question(app);
    m.label(matching::kNumbersLeft).setCaption(numberText(deck.count()));
    matching::nameRound(app);
    app.unload(kWindow);
}

// "Back To Menu": both windows go; the menu, open behind them, comes forward.
void backToMenu(Forms& app) {
    app.unload(kWindow);
    app.unload(matching::kWindow);
    app.show("main");
}

} // namespace

FormDef definition() {
    FormDef f = table();
    f.onLoad(showRoundEnd);
    f.onClick(kNextLevel, nextLevel);
    f.onClick(kBackToMenu, backToMenu);
    return f;
}

} // namespace tallowby::level_end
