// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers Out Of Order: the child drags the numerals 1 to 10 from the thought
// bubble into a row of ten slots, checks, and watches the right order appear
// under the slots one tile at a time. The numerals' positions are the
// pictures' own; the rest of the board's state is its Board
// (ordering_model.h), which the handlers change and then show; Start
// Over simply loads the window afresh.
#include "ordering.h"

#include "not_all_placed.h"
#include "ordering_model.h"

#include "core/activities/drag.h"
#include "core/activities/phrases.h"
#include "core/catalogue.h"
#include "core/forms/number_text.h"
#include "core/outcome_windows.h"

#include <string>

namespace tallowby::ordering {
namespace {

FormDef table() {
    FormDef f = window("MissingNum", "Putting Numbers 1-10 In Order", 8835, 7980);
    f.widgets = {
        textField("tenanstxt", 9360, 4560, 975, 375),
        textField("nineanstxt", 9360, 4080, 975, 375),
        textField("eightanstxt", 9360, 3600, 975, 375),
        textField("sevenanstxt", 9360, 3120, 975, 375),
        textField("sixanstxt", 9360, 2640, 975, 375),
        textField("fiveanstxt", 9360, 2160, 975, 375),
        textField("fouranstxt", 9360, 1680, 975, 375),
        textField("threeanstxt", 9360, 1200, 975, 375),
        textField("twoanstxt", 9360, 720, 975, 375),
        textField("oneanstxt", 9360, 240, 975, 375),
        timer("showtimer", 250),
        label("Label3", 8400, 120, 615, 255, "N1").withFont("Arial", 14.25f, true).withColour(kWhite),
        label("Label4", 840, 7200, 2415, 615, "out of 10 numbers in order.")
            .withFont("Arial", 12, true)
            .withColour(kWhite),
        label("endresultlbl", 240, 7200, 495, 255, "").withFont("Arial", 11.25f, true).withColour(kWhite),
        label("Label2", 120, 6840, 1095, 375, "Results:").withFont("Arial", 12, true).withColour(kWhite),
        shape("Shape1", 120, 6840, 3255, 975, kWhite),
        picture("Image15", 0, 960, 1545, 2745, "MissingNum.Image15"),
        picture("tenimg", 6480, 2160, 825, 615, "MissingNum.tenimg"),
        picture("nineimg", 7920, 960, 450, 615, "MissingNum.nineimg"),
        picture("eightimg", 7800, 1800, 435, 630, "MissingNum.eightimg"),
        picture("sevenimg", 4920, 1920, 480, 615, "MissingNum.sevenimg"),
        picture("siximg", 6480, 480, 435, 630, "MissingNum.siximg"),
        picture("fiveimg", 7200, 1200, 450, 630, "MissingNum.fiveimg"),
        picture("fourimg", 6360, 1320, 480, 615, "MissingNum.fourimg"),
        picture("threeimg", 5520, 2160, 420, 630, "MissingNum.threeimg"),
        picture("twoimg", 5280, 1320, 405, 600, "MissingNum.twoimg"),
        picture("Image14", 6240, 7320, 2550, 585, "levelup.Image4"),
        picture("Image13", 2760, 6240, 3315, 465, "MissingNum.Image13"),
        picture("oneimg", 5760, 720, 300, 585, "MissingNum.oneimg"),
        picture("Image11", 7665, 3840, 840, 630, "MissingNum.Image11"),
        picture("Image10", 6840, 3840, 840, 630, "MissingNum.Image11"),
        picture("Image9", 6000, 3840, 840, 630, "MissingNum.Image11"),
        picture("Image8", 5160, 3840, 840, 630, "MissingNum.Image11"),
        picture("Image7", 4305, 3840, 840, 630, "MissingNum.Image11"),
        picture("Image6", 3450, 3840, 840, 630, "MissingNum.Image11"),
        picture("Image5", 2625, 3840, 840, 630, "MissingNum.Image11"),
        picture("Image4", 1800, 3840, 840, 630, "MissingNum.Image11"),
        picture("Image3", 945, 3840, 840, 630, "MissingNum.Image11"),
        picture("Image2", 120, 3840, 840, 630, "MissingNum.Image11"),
        label("lblcount", 9720, 7200, 615, 255, "20"),
        picture("answer10", 7680, 4560, 840, 630, "MissingNum.answer10"),
        picture("answer9", 6840, 4560, 840, 630, "MissingNum.answer9"),
        picture("answer8", 6000, 4560, 840, 630, "MissingNum.answer8"),
        picture("answer7", 5160, 4560, 840, 630, "MissingNum.answer7"),
        picture("answer6", 4320, 4560, 840, 630, "MissingNum.answer6"),
        picture("answer5", 3480, 4560, 840, 630, "MissingNum.answer5"),
        picture("answer4", 2640, 4560, 840, 630, "MissingNum.answer4"),
        picture("answer3", 1800, 4560, 840, 630, "MissingNum.answer3"),
        picture("answer2", 960, 4560, 840, 630, "MissingNum.answer2"),
        picture("answer1", 120, 4560, 840, 630, "MissingNum.answer1"),
        picture("Image12", 2760, 5640, 3315, 465, "MissingNum.Image12"),
        picture("order10", 7680, 4560, 840, 630, "MissingNum.order10"),
        picture("order9", 6840, 4560, 840, 630, "MissingNum.order10"),
        picture("order8", 6000, 4560, 840, 630, "MissingNum.order10"),
        picture("order7", 5160, 4560, 840, 630, "MissingNum.order10"),
        picture("order6", 4320, 4560, 840, 630, "MissingNum.order10"),
        picture("order5", 3480, 4560, 840, 630, "MissingNum.order10"),
        picture("order4", 2640, 4560, 840, 630, "MissingNum.order10"),
        picture("order3", 1800, 4560, 840, 630, "MissingNum.order10"),
        picture("order2", 960, 4560, 840, 630, "MissingNum.order10"),
        picture("order1", 120, 4560, 840, 630, "MissingNum.order10"),
        label("Label1", 240, 240, 3255, 975,
              "I think these numbers are out of order. Can you help me put them back in order?")
            .withFont("Arial", 12, true)
            .withColour(kWhite),
        // Added: hear the instruction again, after the man's words.
        picture("Speaker", 3690, 240, 600, 600, "MissingNum.Speaker"),
        picture("Image1", 0, 0, 8865, 8010, "MissingNum.Image1"),
    };
    return f;
}

// The ten numerals, and the hidden fields that show where each was put.
struct Numeral {
    const char* picture;
    const char* field; // "" never placed, "1" last placed in its own slot, "0" elsewhere
    int number;
};
constexpr Numeral kNumerals[] = {
    {"oneimg", "oneanstxt", 1},     {"twoimg", "twoanstxt", 2},     {"threeimg", "threeanstxt", 3},
    {"fourimg", "fouranstxt", 4},   {"fiveimg", "fiveanstxt", 5},   {"siximg", "sixanstxt", 6},
    {"sevenimg", "sevenanstxt", 7}, {"eightimg", "eightanstxt", 8}, {"nineimg", "nineanstxt", 9},
    {"tenimg", "tenanstxt", 10},
};

// Widgets of the answer row, position k from 1 to 10.
std::string orderTile(int k) {
    return "order" + std::to_string(k);
}
std::string answerTile(int k) {
    return "answer" + std::to_string(k);
}

// The window from its model: the score, the answer row, the reveal's timer
// and the hidden fields. The numerals' places are the drag's and the drop's.
void show(const Board& board, Form& f) {
    f.label(kScore).setCaption(board.score ? numberText(*board.score) : "");
    for (const Numeral& n : kNumerals)
        f.textField(n.field).setText(board.lastSlot[n.number - 1] == 0 ? ""
                                     : inOwnSlot(board, n.number)      ? "1"
                                                                       : "0");
    // Already running, the reveal carries on where it is.
    f.timer(kRevealTimer).setEnabled(board.revealing);
    f.label(kRevealCounter).setCaption(numberText(board.revealCounter));
    for (int k = 1; k <= 10; ++k) {
        f.picture(orderTile(k)).setVisible(k > board.tilesRevealed);
        f.picture(answerTile(k)).setVisible(k <= board.tilesRevealed);
    }
}

// Hear it again: the instruction, which the board also says as it opens.
void sayInstruction(Forms& app) {
    app.say(kWindow, {"ordering-instruction.wav"});
}

void setUpBoard(Forms& app) {
    Form& f = app.form(kWindow);
    f.label(kOutcome).setVisible(false);
    app.playCue(cue::kStartup);
    show(f.model<Board>(), f);
    sayInstruction(app);
}

// A fresh board is a freshly loaded window.
void startOver(Forms& app) {
    app.unload(kWindow);
    app.show(kWindow);
}

// The menu stayed open behind the board.
void backToMenu(Forms& app) {
    app.unload(kWindow);
}

void openOutcome(Forms& app) {
    app.show(outcome::kWindowN1);
}

// The drop, bound as the MouseUp of "oneimg" ... "tenimg". Runs on the
// release of any button, wherever the pointer is; only the numeral's
// top-left corner counts.
void dropNumeral(Forms& app, const Numeral& numeral, const MouseArgs&) {
    Form& f = app.form(kWindow);
    Picture picture = f.picture(numeral.picture);
    const std::optional<int> slot = slotAt(picture.left(), picture.top());
    if (!slot) return;
    // Snapped to the slot row's top, the numeral is outside the drop band,
    // so a release places it once at most.
    picture.move(snapLeft(numeral.number, *slot), kSlotTop);
    Board& board = f.model<Board>();
    place(board, numeral.number, *slot);
    show(board, f);
    app.playCue(cue::kDong);
}

// The message window while any numeral has never been placed; otherwise
// the score at once, then the reveal.
void checkMyAnswer(Forms& app) {
    Form& f = app.form(kWindow);
    Board& board = f.model<Board>();
    const bool checked = check(board);
    show(board, f);
    if (!checked) {
        app.show(not_all_placed::kWindow);
        app.say(not_all_placed::kWindow, {"ordering-not-all-placed.wav"});
    }
}

// One tile of the right order per tick, left to right, with a click.
void revealNextTile(Forms& app) {
    Form& f = app.form(kWindow);
    Board& board = f.model<Board>();
    const RevealTick tick = revealNext(board);
    show(board, f);
    if (tick.tile != 0) app.playCue(cue::kClick);
    // The score is said once the reveal is over: its clicks would cut it short.
    if (tick.over) app.say(kWindow, {phrase::numbered("ordering-in-place", board.score.value_or(0))});
}

} // namespace

FormDef definition() {
    FormDef f = table();
    f.onLoad(setUpBoard);
    f.onClick(kStartOver, startOver);
    f.onClick(kBackToMenu, backToMenu);
    f.onClick(kOutcome, openOutcome);
    f.onClick(kCheckMyAnswer, checkMyAnswer);
    f.onTimer(kRevealTimer, revealNextTile);
    f.onClick(kSpeaker, sayInstruction);
    for (const Numeral& n : kNumerals) {
        bindDrag(f, n.picture);
        // Picked up or reached by the keyboard, a numeral says its name.
        const Handler sayName = [&n](Forms& app) { app.say(kWindow, {phrase::number(n.number)}); };
        f.onMouseDown(n.picture,
                      [grab = f.widget(n.picture).mouseDown, sayName](Forms& app, const MouseArgs& e) {
                          grab(app, e);
                          if (e.button == kLeft) sayName(app);
                      });
        f.onFocus(n.picture, sayName);
        f.onMouseUp(n.picture, [&n](Forms& app, const MouseArgs& e) { dropNumeral(app, n, e); });
    }
    return f;
}

} // namespace tallowby::ordering
