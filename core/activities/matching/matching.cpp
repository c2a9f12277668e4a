// SPDX-License-Identifier: GPL-3.0-or-later
// Number Matching: the window, its set-up for each round, and the handlers
// that turn a click into a change of the Match (matching_model.h) and show it.
#include "matching.h"

#include "core/activities/phrases.h"
#include "core/catalogue.h"
#include "core/forms/number_text.h"
#include "core/outcome_windows.h"
#include "level_end.h"
#include "matching_model.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace tallowby::matching {
namespace {

// One progress light: three lamps on one spot, N = 5 at the bottom.
constexpr float kLightLeft = 1320;
constexpr float lightTop(int n) {
    return 960 + 360 * static_cast<float>(n - 1);
}

void lamps(std::vector<WidgetDef>& widgets, const std::string& kind) {
    for (int n = 5; n >= 1; --n) {
        const float height = (kind == "wrong" && n == 2) ? 315 : 345; // wrong2 sits a little shorter
        widgets.push_back(
            picture(kind + std::to_string(n), kLightLeft, lightTop(n), 450, height, "nummatch." + kind + "5")
                .stretched());
    }
}

// Numeral tiles that the window carries but never shows.
void parkedTiles(std::vector<WidgetDef>& widgets, std::initializer_list<const char*> names, float top) {
    for (const char* name : names)
        widgets.push_back(picture(name, 9000, top, 690, 585, std::string("nummatch.") + name));
}

FormDef table() {
    FormDef f = window("nummatch", "Number Matching - Round", 8850, 7605);
    auto& w = f.widgets;
    w = {
        textField("roundtxt", 9960, 6240, 1215, 495),
        textField("clickedon", 9960, 600, 1215, 285),
        list("Quelist", 9000, 120, 735, 1815),
        textField("picktxt", 9960, 120, 1215, 375),
        picture("dot5b", 10800, 2640, 690, 585, "nummatch.dot5b"),
        picture("dot4b", 10800, 1320, 690, 585, "nummatch.dot4b"),
        picture("dot3b", 10080, 2040, 690, 585, "nummatch.dot3b"),
        picture("dot2b", 11520, 2040, 690, 585, "nummatch.dot2b"),
        picture("dot1b", 10800, 2040, 690, 585, "nummatch.dot1b"),
        label("Label9", 9960, 5880, 1215, 255, "What Level Is It?").withBackground(kWhite),
        whiteLabel("Label8", 120, 2400, 1215, 375, "Number 5", 12),
        whiteLabel("Label7", 120, 2040, 1215, 375, "Number 4", 12),
        whiteLabel("Label6", 120, 1680, 1215, 375, "Number 3", 12),
        whiteLabel("Label5", 120, 1320, 1215, 375, "Number 2", 12),
        whiteLabel("Label3", 120, 960, 1215, 375, "Number 1", 12),
    };
    lamps(w, "wrong");
    lamps(w, "question");
    lamps(w, "right");
    const WidgetDef numeralsAndDots[] = {
        picture("big5", 9000, 4200, 1455, 1305, "nummatch.big5"),
        picture("big4", 9000, 4200, 1455, 1305, "nummatch.big4"),
        picture("big3", 9000, 4200, 1455, 1305, "nummatch.big3"),
        picture("big2", 9000, 4200, 1455, 1305, "nummatch.big2"),
        picture("big1", 9000, 4200, 1455, 1305, "nummatch.big1"),
        picture("dot5", 6000, 4320, 690, 585, "nummatch.dot5"),
        picture("dot4", 4920, 4320, 690, 585, "nummatch.dot4"),
        picture("dot3", 3840, 4320, 690, 585, "nummatch.dot3"),
        picture("dot2", 2760, 4320, 690, 585, "nummatch.dot2"),
        picture("dot1", 1680, 4320, 690, 585, "nummatch.dot1"),
    };
    w.insert(w.end(), std::begin(numeralsAndDots), std::end(numeralsAndDots));
    parkedTiles(w, {"nineb", "tenb", "eightb", "sevenb", "sixb", "fiveb", "fourb", "threeb", "twob", "oneb"},
                2040);
    w.push_back(whiteLabel("Label4", 8400, 120, 375, 375, "N2", 15.75f));
    w.push_back(whiteLabel("numcountlbl", 3840, 7080, 375, 375, "00", 15.75f));
    w.push_back(whiteLabel("Label2", 120, 7080, 3735, 375, "Numbers Left To Match:", 15.75f));
    parkedTiles(w, {"tena", "ninea", "eighta", "sevena", "sixa", "fivea", "foura", "twoa", "threea", "onea"},
                2760);
    w.push_back(picture("Image2", 6240, 6960, 2550, 585, "nummatch.Image2"));
    w.push_back(
        whiteLabel("Label1", 1080, 5040, 6615, 375, "Click On The  Match To The Number In RED", 15.75f));
    // Added: hear the question again, beside the numeral asked.
    w.push_back(picture("Speaker", 5550, 1680, 600, 600, "nummatch.Speaker"));
    w.push_back(picture("Image1", 0, -360, 8865, 8010, "nummatch.Image1"));
    return f;
}

// Where the tiles not in play wait: the numeral tiles the window never
// shows, round 1's dot tiles, and round 2's further right still. The
// window is 8850 twips wide.
constexpr float kParkLeft = 9000;
constexpr float kUnusedTilesATop = 2760, kUnusedTilesBTop = 2040;
constexpr float kRound1DotsParkTop = 3480;
constexpr float kRound2DotsParkLeft = 10800, kRound2DotsParkTop = 2040;
// Where round 1's tiles wait while round 2 plays.
constexpr float kRound1TilesParkTop = 2040;

// The numeral tile of a question, and the five places of the dot row.
constexpr float kNumeralLeft = 3800, kNumeralTop = 1320;
constexpr float kRowTop = 4320;
constexpr float kPlaceLeft[5] = {1680, 2760, 3840, 4920, 6000};

// Squares on the dot tile at places 1 to 5, per numeral asked (numeral 1 first).
using DotRow = std::array<int, 5>;
using DotRows = std::array<DotRow, 5>;
constexpr DotRows kDotRows{{
    {2, 5, 1, 3, 4},
    {2, 1, 5, 4, 3},
    {3, 2, 4, 5, 1},
    {4, 1, 3, 2, 5},
    {2, 1, 4, 3, 5},
}};
// The very first question after the window loads is laid out from this
// table instead; it moves the matching tile for 4 to the end of the row.
constexpr DotRows kStartRows{{
    kDotRows[0],
    kDotRows[1],
    kDotRows[2],
    {5, 1, 3, 2, 4},
    kDotRows[4],
}};

// The dot tile of a round that shows this many squares: dotN or dotNb.
std::string dotTile(int round, int squares) {
    return "dot" + std::to_string(squares) + (round == 2 ? "b" : "");
}

std::string bigTile(int n) {
    return "big" + std::to_string(n);
}

std::string lamp(const char* kind, int n) {
    return kind + std::to_string(n);
}

// The window from its model: the numeral asked above its row of dot tiles,
// the lights, the title, the count, and the hidden fields.
void show(const Match& match, Form& f) {
    if (const Layout& l = match.layout; l.asked != 0) {
        for (int n = 1; n <= 5; ++n) {
            Picture big = f.picture(bigTile(n));
            if (n == l.asked) big.move(kNumeralLeft, kNumeralTop);
            big.setVisible(n == l.asked);
        }
        const DotRow& row = (l.startRow ? kStartRows : kDotRows)[l.asked - 1];
        for (int place = 0; place < 5; ++place)
            f.picture(dotTile(l.round, row[place])).move(kPlaceLeft[place], kRowTop);
    }
    for (int n = 1; n <= 5; ++n) {
        const Light light = match.lights[n - 1];
        f.picture(lamp("question", n)).setVisible(light == Light::Grey);
        f.picture(lamp("right", n)).setVisible(light == Light::Green);
        f.picture(lamp("wrong", n)).setVisible(light == Light::Red);
    }
    f.setCaption("Number Matching - Round " + numberText(match.round));
    f.label(kNumbersLeft).setCaption(numberText(match.deck.count()));
    f.textField(kRound).setText(numberText(match.round));
    f.textField(kClickedOn).setText(match.clickedOn != 0 ? numberText(match.clickedOn) : "");
    show(match.deck, f);
}

// "Find five.", after the instruction when the child may not know it yet.
void sayQuestion(Forms& app, bool withInstruction) {
    const int asked = askedNow(app.form(kWindow).model<Match>());
    if (asked == 0) return;
    std::vector<std::string> phrase;
    if (withInstruction) phrase.push_back("matching-instruction.wav");
    phrase.push_back(phrase::numbered("matching-find", asked));
    app.say(kWindow, phrase);
}

// Draws a key and lays it out with the dot tiles of this round.
void askQuestion(Forms& app, int round, bool startRow = false) {
    Form& f = app.form(kWindow);
    Match& match = f.model<Match>();
    match.deck.draw(app);
    layOut(match, round, startRow);
    show(match, f);
}

// The ten dot tiles: which tile, how many squares, which round it answers.
struct DotTile {
    const char* tile;
    int squares;
    int round;
};
const DotTile kDotTiles[] = {
    {"dot1", 1, 1},  {"dot2", 2, 1},  {"dot3", 3, 1},  {"dot4", 4, 1},  {"dot5", 5, 1},
    {"dot1b", 1, 2}, {"dot2b", 2, 2}, {"dot3b", 3, 2}, {"dot4b", 4, 2}, {"dot5b", 5, 2},
};

// Round 1 from its start: lights grey, a full deck, the first question.
void setUpRound1(Forms& app) {
    Form& f = app.form(kWindow);
    f.label(kOutcome).setVisible(false);
    for (int n = 1; n <= 5; ++n)
        f.picture(dotTile(2, n)).move(kRound2DotsParkLeft, kRound2DotsParkTop);
    app.playCue(cue::kStartup);
    for (const char* tile : kUnusedNumeralsA)
        f.picture(tile).move(kParkLeft, kUnusedTilesATop);
    for (const char* tile : kUnusedNumeralsB)
        f.picture(tile).move(kParkLeft, kUnusedTilesBTop);
    for (int n = 1; n <= 5; ++n)
        f.picture(dotTile(1, n)).move(kParkLeft, kRound1DotsParkTop);
    startRound1(f.model<Match>());
    // The very first question lays out its row from the start rows.
    askQuestion(app, 1, true);
    sayQuestion(app, false);
    sayQuestion(app, true);
}

void sayQuestionAgain(Forms& app) {
    sayQuestion(app, true);
}

void backToMenu(Forms& app) {
    app.unload(kWindow);
}

void openOutcome(Forms& app) {
    app.show(outcome::kWindowN2);
}

// A click on a dot tile answers the question on screen, and every click
// moves on, right or wrong; the last one ends the round at the level end.
void answerWith(Forms& app, const DotTile& t) {
    Form& f = app.form(kWindow);
    Match& match = f.model<Match>();
    const bool right = answer(match, t.round, t.squares);
    show(match, f);
    if (right) app.playCue(cue::kCorrect);
    if (match.deck.count() != 0) {
        askQuestion(app, t.round);
        sayQuestion(app, false);
    } else {
        level_end::showFinishedRound(app);
    }
}

} // namespace

int currentRound(Forms& app) {
    return app.form(kWindow).model<Match>().round;
}

void startRound2(Forms& app) {
    Form& f = app.form(kWindow);
    Match& match = f.model<Match>();
    if (startRound2(match))
        for (int n = 1; n <= 5; ++n) {
            f.picture(dotTile(1, n)).move(kParkLeft, kRound1TilesParkTop);
            f.picture(bigTile(n)).move(kParkLeft, kRound1TilesParkTop);
        }
    askQuestion(app, 2);
    sayQuestion(app, false);
}

FormDef definition() {
    FormDef f = table();
    f.onLoad(setUpRound1);
    f.onClick(kBackToMenu, backToMenu);
    f.onClick(kOutcome, openOutcome);
    f.onClick(kSpeaker, sayQuestionAgain);
    for (const DotTile& t : kDotTiles) {
        f.onClick(t.tile, [&t](Forms& app) { answerWith(app, t); });
        f.onFocus(t.tile, [&t](Forms& app) { app.say(kWindow, {phrase::number(t.squares)}); });
    }
    return f;
}

} // namespace tallowby::matching
