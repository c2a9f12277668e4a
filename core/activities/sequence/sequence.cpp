// SPDX-License-Identifier: GPL-3.0-or-later
// Complete The Sequence: the window, its set-up, and the handlers that turn
// a click or a banner's tick into a change of the Quiz (sequence_model.h)
// and show it. It plays no cue of its own (the chime before it is the
// menu's); the voice says each question, the banner's verdict and the number
// of a tile the keyboard's focus reaches.
#include "sequence.h"

#include "core/activities/phrases.h"
#include "core/forms/number_text.h"
#include "core/outcome_windows.h"
#include "sequence_model.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

namespace tallowby::sequence {
namespace {

// Quantity tile N shows N squares; numeral tile N shows the numeral and its word.
std::string quantityTile(int n) {
    return "bigdot" + std::to_string(n);
}
std::string numeralTile(int n) {
    return "big" + std::to_string(n);
}

FormDef table() {
    FormDef f = window("Sequence", "Complete The Sequence", 8850, 7995);
    f.font = Font{"Arial", 12, true}; // for the labels without a font of their own
    auto& w = f.widgets;
    w = {
        timer("tryagaintimer", 1000),
        timer("correcttimer", 1000),
        textField("picktxt", 9840, 120, 1335, 405),
        list("Quelist", 9000, 120, 735, 1770),
        picture("tryagainimg", 120, 2760, 8565, 2250, "Sequence.tryagainimg"),
        picture("correctimg", 120, 2760, 8565, 2250, "Sequence.correctimg"),
        label("timelbl", 9960, 1200, 615, 255, "3").withBackground(kWhite),
        label("Label3", 8400, 120, 375, 375, "N2").withColour(kWhite),
    };
    for (int n = 10; n >= 1; --n)
        w.push_back(picture(quantityTile(n), 9000, 3360, 1455, 1305, "Sequence." + quantityTile(n)));
    const WidgetDef rest[] = {
        picture("big10", 11040, 720, 1455, 1305, "Sequence.big10"),
        picture("big9", 11040, 2280, 1455, 1305, "Sequence.big9"),
        picture("big8", 11040, 3840, 1455, 1305, "Sequence.big8"),
        picture("big7", 9000, 5040, 1455, 1305, "Sequence.big7"),
        picture("big6", 9000, 6600, 1455, 1305, "Sequence.big6"),
        picture("big5", 10560, 5280, 1455, 1305, "nummatch.big5"),
        picture("big4", 11040, 6720, 1455, 1305, "nummatch.big4"),
        picture("big3", 12240, 5280, 1455, 1305, "nummatch.big3"),
        picture("big2", 12720, 3720, 1455, 1305, "nummatch.big2"),
        picture("big1", 9000, 1920, 1455, 1305, "nummatch.big1"),
        picture("Image3", 0, 1200, 1545, 2745, "MissingNum.Image15"),
        label("lblquestion", 1440, 960, 5895, 855, "What number comes AFTER this?")
            .withFont("Arial", 15.75f, true)
            .withColour(kWhite)
            .mayShow(askingTexts()),
        label("Label1", 7920, 120, 375, 375, "N1").withColour(kWhite),
        picture("Image2", 6120, 7320, 2550, 585, "levelup.Image4"),
        // Added: hear the question again, after the question band.
        picture("Speaker", 7380, 855, 600, 600, "Sequence.Speaker"),
        picture("Image1", 0, 0, 8865, 8010, "Sequence.Image1"),
    };
    w.insert(w.end(), std::begin(rest), std::end(rest));
    return f;
}

constexpr float kQuantityLeft = 3480, kQuantityTop = 1680;
constexpr float kChoiceTop = 4200;
constexpr float kPlaceLeft[4] = {840, 2640, 4560, 6360};

// Tiles that leave the screen are hidden where they stood; only the ones in
// use are moved.
void setUpQuestion(Form& f, const Question& q) {
    f.label(kQuestion).setCaption(q.asking.text);
    for (int n = 1; n <= 10; ++n) {
        Picture tile = f.picture(quantityTile(n));
        tile.setVisible(n == q.squares);
        if (n == q.squares) tile.move(kQuantityLeft, kQuantityTop);
    }
    for (int place = 0; place < 4; ++place)
        f.picture(numeralTile(q.choices[place])).move(kPlaceLeft[place], kChoiceTop);
    for (int n = 1; n <= 10; ++n)
        f.picture(numeralTile(n))
            .setVisible(std::find(q.choices.begin(), q.choices.end(), n) != q.choices.end());
}

// A feedback banner and the timer that counts it out, by Feedback.
struct Banner {
    const char* picture;
    const char* timer;
    const char* phrase;
};
constexpr Banner kBanners[] = {
    {kCorrectBanner, kCorrectTimer, "sequence-correct.wav"},
    {kTryAgainBanner, kTryAgainTimer, "sequence-try-again.wav"},
};
constexpr Feedback kFeedbacks[] = {Feedback::Correct, Feedback::TryAgain};
const Banner& bannerOf(Feedback f) {
    return kBanners[static_cast<int>(f)];
}

// The window from its model: the question on screen, the banners with
// their timers, and the hidden fields. A timer switched on again keeps its
// pace, so a banner's countdown runs on.
void show(const Quiz& quiz, Form& f) {
    if (const Question* q = questionOn(quiz)) setUpQuestion(f, *q);
    for (Feedback feedback : kFeedbacks) {
        f.picture(bannerOf(feedback).picture).setVisible(quiz.up(feedback));
        f.timer(bannerOf(feedback).timer).setEnabled(quiz.up(feedback));
    }
    f.label(kBannerSeconds).setCaption(numberText(quiz.bannerSeconds));
    show(quiz.deck, f);
}

// Where the tiles wait off the window (it is 8850 twips wide).
constexpr float kParkLeft = 9000;
constexpr float kNumeralsParkTop = 1920, kQuantitiesParkTop = 3360;

// Parks every quantity and numeral tile; each keeps its visibility.
void parkAllTiles(Forms& app) {
    Form& f = app.form(kWindow);
    for (int n = 1; n <= 10; ++n)
        f.picture(numeralTile(n)).setTop(kNumeralsParkTop);
    for (int n = 1; n <= 10; ++n)
        f.picture(numeralTile(n)).setLeft(kParkLeft);
    for (int n = 1; n <= 10; ++n)
        f.picture(quantityTile(n)).setLeft(kParkLeft);
    for (int n = 1; n <= 10; ++n)
        f.picture(quantityTile(n)).setTop(kQuantitiesParkTop);
}

// Draws a key and sets up its question. The draw that takes the last key
// closes the window in the same call, so that question is never seen.
void askNextQuestion(Forms& app) {
    Form& f = app.form(kWindow);
    Quiz& quiz = f.model<Quiz>();
    quiz.deck.draw(app);
    show(quiz, f);
    if (quiz.deck.count() == 0)
        app.unload(kWindow);
    else if (const Question* q = questionOn(quiz))
        app.say(kWindow, {q->asking.phrase});
}

void setUpVisit(Forms& app) {
    Form& f = app.form(kWindow);
    f.label(kOutcome1).setVisible(false);
    f.label(kOutcome2).setVisible(false);
    Quiz& quiz = f.model<Quiz>();
    startVisit(quiz);
    parkAllTiles(app);
    show(quiz, f);
    askNextQuestion(app);
}

// The menu stayed open behind; the questions left are lost.
void backToMenu(Forms& app) {
    app.unload(kWindow);
}

void openOutcome1(Forms& app) {
    app.show(outcome::kWindowN1);
}
void openOutcome2(Forms& app) {
    app.show(outcome::kWindowN2);
}

// A click on a numeral tile (big1 ... big10), judged against the question
// on screen.
void chooseNumeral(Forms& app, int numeral) {
    Form& f = app.form(kWindow);
    Quiz& quiz = f.model<Quiz>();
    const std::optional<Feedback> feedback = choose(quiz, numeral);
    if (!feedback) return;
    show(quiz, f);
    app.say(kWindow, {bannerOf(*feedback).phrase});
}

// One second of a banner, from either banner's timer; the tick that ends it
// moves on to the next question.
void countBannerDown(Forms& app, Feedback banner) {
    Form& f = app.form(kWindow);
    Quiz& quiz = f.model<Quiz>();
    const bool over = countDown(quiz, banner);
    show(quiz, f);
    if (over) askNextQuestion(app); // may close the window: nothing may follow it here
}

// Hear it again: the question on screen.
void sayQuestionAgain(Forms& app) {
    if (const Question* q = questionOn(app.form(kWindow).model<Quiz>())) app.say(kWindow, {q->asking.phrase});
}

} // namespace

FormDef definition() {
    FormDef f = table();
    f.onLoad(setUpVisit);
    f.onClick(kBackToMenu, backToMenu);
    f.onClick(kOutcome1, openOutcome1);
    f.onClick(kOutcome2, openOutcome2);
    f.onClick(kSpeaker, sayQuestionAgain);
    for (int n = 1; n <= 10; ++n) {
        f.onClick(numeralTile(n), [n](Forms& app) { chooseNumeral(app, n); });
        f.onFocus(numeralTile(n), [n](Forms& app) { app.say(kWindow, {phrase::number(n)}); });
    }
    for (Feedback b : kFeedbacks)
        f.onTimer(bannerOf(b).timer, [b](Forms& app) { countBannerDown(app, b); });
    return f;
}

} // namespace tallowby::sequence
