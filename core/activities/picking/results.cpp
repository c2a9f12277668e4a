// SPDX-License-Identifier: GPL-3.0-or-later
// "You have gone through all of the questions": kept ready with its two
// buttons, which act on the Number Picking window and leave this one open.
#include "results.h"

#include "picking.h"

namespace tallowby::picking_results {
namespace {

FormDef table() {
    FormDef f = window("numpickresult", "Results", 7215, 2490);
    f.widgets = {
        label("Label1", 240, 120, 6615, 1575,
              "You have gone through all of the questions for the activity. Press the PLAY AGAIN button to "
              "start over, or press the BACK TO MENU button to return to the main menu.")
            .withFont("Arial", 15.75f, true)
            .withColour(kWhite),
        picture("Image3", 1680, 1800, 2550, 585, "levelup.Image4"),
        picture("Image2", 4560, 1800, 2550, 585, "NumberPicking.Image6"),
        picture("Image1", 0, 0, 7230, 2535, "numpickresult.Image1"),
    };
    return f;
}

// Its message in words a child who cannot read yet hears, once it is on screen.
void sayAllDone(Forms& app) {
    app.say(kWindow, {"picking-all-done.wav"});
}

// A new question in the activity window, as its own Play Again gives.
void playAgain(Forms& app) {
    picking::playAgain(app);
}

// The activity window goes; the menu is open behind it.
void backToMenu(Forms& app) {
    app.unload(picking::kWindow);
}

} // namespace

FormDef definition() {
    FormDef f = table();
    f.onLoad(sayAllDone);
    f.onClick(kPlayAgain, playAgain);
    f.onClick(kBackToMenu, backToMenu);
    return f;
}

} // namespace tallowby::picking_results
