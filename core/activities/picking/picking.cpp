// SPDX-License-Identifier: GPL-3.0-or-later
// Number Picking: a numeral on the trunk of a tree, ten apples in its crown.
// The child drags that many apples into the box; each one that lands there
// vanishes and the crate below fills one compartment more. Check My Answer
// shows the count beside the numeral without judging it, and Play Again asks
// a new number by loading the window afresh. The handlers change the Tree
// (picking_model.h) and then show it.
#include "picking.h"

#include "core/activities/drag.h"
#include "core/activities/phrases.h"
#include "core/catalogue.h"
#include "core/forms/number_text.h"
#include "core/outcome_windows.h"
#include "picking_model.h"

#include <array>
#include <string>
#include <string_view>

namespace tallowby::picking {
namespace {

// Every apple, in the tree and in the crate, is the same picture.
constexpr const char* kApple = "NumberPicking.token10";

constexpr Colour kArrowBlue{0x00, 0x00, 0xC0};
constexpr Colour kInstructionGrey{0x40, 0x40, 0x40};

FormDef table() {
    FormDef f = window("NumberPicking", "Picking Numbers!", 8820, 9150);
    f.widgets = {
        textField("applecounttxt", 11400, 1320, 1575, 285),
        button("Command1", 9840, 6360, 1455, 855, "Redeploy Apples"),
        textField("tenanstxt", 10080, 5520, 1095, 285),
        textField("nineanstxt", 10080, 5040, 1095, 285),
        textField("eightanstxt", 10080, 4680, 1095, 285),
        textField("sevenanstxt", 10080, 4200, 1095, 285),
        textField("sixanstxt", 10080, 3720, 1095, 285),
        textField("fiveanstxt", 10080, 3240, 1095, 285),
        textField("fouranstxt", 10080, 2760, 1095, 285),
        textField("threeanstxt", 10080, 2280, 1095, 285),
        textField("twoanstxt", 10080, 1800, 1095, 285),
        textField("oneanstxt", 10080, 1320, 1095, 285),
        textField("picktxt", 10080, 240, 975, 285),
        list("Quelist", 9120, 120, 735, 1620),
        picture("Image6", 5520, 8160, 2550, 585, "NumberPicking.Image6"),
        label("Label8", 11520, 1680, 1575, 495, ""),
        picture("token10", 4080, 7800, 555, 570, kApple),
        picture("token9", 3240, 7800, 555, 570, kApple),
        picture("token8", 2280, 7800, 555, 570, kApple),
        picture("token7", 1320, 7800, 555, 570, kApple),
        picture("token6", 360, 7800, 555, 570, kApple),
        picture("token5", 4080, 6840, 555, 570, kApple),
        picture("token4", 3240, 6840, 555, 570, kApple),
        picture("token3", 2280, 6840, 555, 570, kApple),
        picture("token2", 1320, 6840, 555, 570, kApple),
        picture("apple4", 1680, 2760, 555, 570, kApple),
        picture("apple2", 1800, 1680, 555, 570, kApple),
        picture("apple6", 2760, 1080, 555, 570, kApple),
        picture("apple10", 3360, 2280, 555, 570, kApple),
        picture("apple3", 4200, 1080, 555, 570, kApple),
        picture("apple5", 4320, 2640, 555, 570, kApple),
        picture("apple8", 4560, 1800, 555, 570, kApple),
        picture("apple7", 6120, 1440, 555, 570, kApple),
        picture("apple9", 6360, 2520, 555, 570, kApple),
        picture("apple1", 5280, 2520, 555, 570, kApple),
        picture("token1", 360, 6840, 555, 570, kApple),
        label("Label7", 240, 5640, 3135, 375, "Drag Apples HERE  -- >")
            .withFont("Arial", 14.25f, true)
            .withColour(kArrowBlue),
        picture("Image5", 3600, 5280, 990, 945, "NumberPicking.Image5"),
        shape("Shape1", 5160, 6960, 3255, 975, kWhite),
        picture("Image3", 120, 6600, 4800, 1935, "NumberPicking.Image3"),
        picture("Image4", 0, 7920, 8880, 1230, "NumberPicking.Image4"),
        whiteLabel("Label6", 5880, 7560, 1815, 255, "apples picked.", 12),
        whiteLabel("picktxtlbl", 7440, 7200, 495, 375, "", 12),
        whiteLabel("Label5", 5280, 6960, 1095, 375, "Results:", 12),
        whiteLabel("endresultlbl", 5280, 7200, 495, 255, "", 11.25f),
        whiteLabel("Label4", 5880, 7200, 1575, 375, "apples out of ", 12),
        picture("checkans", 5160, 6360, 3315, 465, "MissingNum.Image12"),
        label("Label3", 10080, 840, 1815, 255, "Are Apples Placed"),
        picture("Image2", 6240, 5160, 2550, 585, "levelup.Image4"),
        label("Label2", 8280, 120, 375, 255, "N3").withFont("Arial", 11.25f, true),
        picture("small10", 3790, 4440, 690, 585, "NumberPicking.small10"),
        picture("small9", 3790, 4440, 690, 585, "nummatch.ninea"),
        picture("small8", 3790, 4440, 690, 585, "nummatch.eighta"),
        picture("small7", 3790, 4440, 690, 585, "nummatch.sevena"),
        picture("small6", 3790, 4440, 690, 585, "nummatch.sixa"),
        picture("small5", 3790, 4440, 690, 585, "nummatch.fivea"),
        picture("small4", 3790, 4440, 690, 585, "nummatch.foura"),
        picture("small3", 3790, 4440, 690, 585, "nummatch.threea"),
        picture("small2", 3790, 4440, 690, 585, "nummatch.twoa"),
        picture("small1", 3790, 4440, 690, 585, "NumberPicking.small1"),
        // 8295 wide rather than 8175: Liberation Sans, which stands in for
        // Arial, sets the sentence 549 px wide, and in 545 px "box." would
        // wrap onto a second line that the label's height cuts off.
        label("Label1", 240, 600, 8295, 255,
              "Pick the number of apples  shown  on the trunk and put them in the box.")
            .withFont("Arial", 12, true)
            .withColour(kInstructionGrey),
        // Added: hear the question again, in the sky beside the tree.
        picture("Speaker", 7950, 2250, 600, 600, "NumberPicking.Speaker"),
        picture("Image1", 0, 0, 8865, 8010, "NumberPicking.Image1"),
    };
    return f;
}

struct Place {
    float left, top;
};

// The ten apples and their drop rule's constants. An apple that goes into
// the box is parked, unseen, on the place of the crate apple of its own
// number; what the crate shows depends on the count alone.
struct Apple {
    const char* picture;
    const char* field; // "" until an apple is let go or checked, then "1" in the box, "0" not
    Place home;
    Place compartment;
};
constexpr Apple kApples[] = {
    {"apple1", "oneanstxt", {5280, 2520}, {360, 6840}},
    {"apple2", "twoanstxt", {1800, 1680}, {1320, 6840}},
    {"apple3", "threeanstxt", {4200, 1080}, {2280, 6840}},
    {"apple4", "fouranstxt", {1680, 2760}, {3240, 6840}},
    {"apple5", "fiveanstxt", {4320, 2640}, {4080, 6840}},
    {"apple6", "sixanstxt", {2760, 1080}, {360, 7800}},
    {"apple7", "sevenanstxt", {6120, 1440}, {1320, 7800}},
    {"apple8", "eightanstxt", {4560, 1800}, {2280, 7800}},
    {"apple9", "nineanstxt", {6360, 2520}, {3240, 7800}},
    {"apple10", "tenanstxt", {3360, 2280}, {4080, 7800}},
};

constexpr Place kTrunk{3790, 4440};

// Crate apple k fills compartment k; trunk tile k shows the numeral k.
std::string crateApple(int k) {
    return "token" + std::to_string(k);
}
std::string trunkTile(int k) {
    return "small" + std::to_string(k);
}

// The results panel with its Play Again, in the order they are shown.
void setResultsVisible(Form& f, bool visible) {
    f.shape(kResultsPanel).setVisible(visible);
    for (const char* name : {kResultsTitle, kPickedCount, kOutOfWords, kAskedNumber, kPickedWords})
        f.label(name).setVisible(visible);
    f.picture(kPlayAgain).setVisible(visible);
}

// Moves every apple home without touching its visibility: apples in the box
// go home unseen and stay there.
void sendApplesHome(Forms& app) {
    Form& f = app.form(kWindow);
    for (const Apple& a : kApples)
        f.picture(a.picture).move(a.home.left, a.home.top);
}

// The window from its model: the numeral on the trunk, the apples in the
// box hidden, the crate filled from compartment 1 whichever apples went in,
// the results, and the hidden fields. The apples' places are the drag's.
void show(const Tree& tree, Form& f) {
    const int asked = askedNumber(tree), boxed = applesInBox(tree);
    for (int k = 1; k <= 10; ++k)
        f.picture(trunkTile(k)).setVisible(k == asked);
    for (int k = 1; k <= 10; ++k) {
        const Apple& a = kApples[k - 1];
        f.picture(a.picture).setVisible(!tree.inBox[k - 1]);
        f.textField(a.field).setText(!tree.answered ? "" : tree.inBox[k - 1] ? "1" : "0");
        f.picture(crateApple(k)).setVisible(k <= boxed);
    }
    f.textField(kAppleCount).setText(tree.released ? numberText(boxed) : "");
    setResultsVisible(f, tree.pickedAtCheck.has_value());
    if (tree.pickedAtCheck) {
        f.label(kAskedNumber).setCaption(tree.deck.drawn());
        f.label(kPickedCount).setCaption(numberText(*tree.pickedAtCheck));
    }
    show(tree.deck, f);
}

// Hear it again: how many apples to put in the box, the trunk's number.
void sayHowMany(Forms& app) {
    const int number = askedNumber(app.form(kWindow).model<Tree>());
    if (number >= 1 && number <= 10) app.say(kWindow, {phrase::numbered("picking-put-apples", number)});
}

// Once per load, so the numeral is drawn from all ten.
void setUpTree(Forms& app) {
    Form& f = app.form(kWindow);
    f.label(kOutcome).setVisible(false);
    sendApplesHome(app);
    // The ten trunk tiles on one spot, shown one at a time.
    for (int k = 1; k <= 10; ++k)
        f.picture(trunkTile(k)).move(kTrunk.left, kTrunk.top);
    Tree& tree = f.model<Tree>();
    askNumber(tree, app.randomFraction());
    show(tree, f);
    sayHowMany(app);
}

// The menu stayed open behind the tree.
void backToMenu(Forms& app) {
    app.unload(kWindow);
}

// Redeploy Apples, off the window out of the child's reach: the apples left lying
// go home; those in the box stay hidden and counted.
void redeployApples(Forms& app) {
    sendApplesHome(app);
}

// The N3 label is hidden at load and nothing shows it again.
void openOutcome(Forms& app) {
    app.show(outcome::kWindowN3);
}

// The drop, bound as the MouseUp of apple1 ... apple10.
// Runs on the release of any button, wherever the pointer is; only the
// apple's top-left corner counts. The count and the crate are brought up
// to date on every release, in the box or not.
void dropApple(Forms& app, int number, const MouseArgs&) {
    const Apple& apple = kApples[number - 1];
    Form& f = app.form(kWindow);
    Picture picture = f.picture(apple.picture);
    const bool landed = inDropZone(picture.left(), picture.top());
    if (landed) picture.move(apple.compartment.left, apple.compartment.top);
    Tree& tree = f.model<Tree>();
    release(tree, number, landed);
    show(tree, f);
    if (landed) {
        app.playCue(cue::kDong);
        // Counting aloud as the apples land, after the dong.
        app.say(kWindow, {phrase::number(applesInBox(tree))});
    }
}

// The count beside the trunk number, judged by the child
// or the adult beside them, not by the game. The apples stay in play.
void checkMyAnswer(Forms& app) {
    Form& f = app.form(kWindow);
    Tree& tree = f.model<Tree>();
    check(tree);
    show(tree, f);
    app.say(kWindow, {phrase::numbered("picking-picked", *tree.pickedAtCheck),
                      phrase::numbered("picking-answer-was", askedNumber(tree))});
}

} // namespace

// A new question is a freshly loaded window, with a full deck;
// the random source goes on, so the number may come again.
void playAgain(Forms& app) {
    app.unload(kWindow);
    app.show(kWindow);
}

FormDef definition() {
    FormDef f = table();
    f.onLoad(setUpTree);
    f.onClick(kBackToMenu, backToMenu);
    f.onClick(kRedeployApples, redeployApples);
    f.onClick(kOutcome, openOutcome);
    f.onClick(kCheckMyAnswer, checkMyAnswer);
    f.onClick(kPlayAgain, playAgain);
    f.onClick(kSpeaker, sayHowMany);
    for (int k = 1; k <= 10; ++k) {
        bindDrag(f, kApples[k - 1].picture);
        f.onMouseUp(kApples[k - 1].picture, [k](Forms& app, const MouseArgs& e) { dropApple(app, k, e); });
    }
    return f;
}

} // namespace tallowby::picking
