// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the windows' tables give a child or a screen reader, where it
// stands and how much room it has: what a translator needs to know of each,
// and what the translations' template is made from.
#pragma once

#include "core/forms/form_def.h"

#include <span>
#include <string>
#include <vector>

namespace tallowby {

class Forms;

// Whether a text has a letter: a number alone, or punctuation, is no
// translator's business. Any byte past ASCII counts, as part of a letter in
// the texts we have.
bool hasLetter(const std::string& text);

struct ShownText {
    std::string text;
    std::string window;  // the window's name
    std::string caption; // and its caption, as a reader knows the window
    std::string widget;  // empty for the window's caption
    WidgetKind kind = WidgetKind::Label;
    int width = 0; // the box, in pixels; 0 for a caption
    int height = 0;
    float points = 0; // the font's size; 0 where the front end's own
    bool bold = false;

    // The tables it comes from; no widget's for the window's caption.
    const FormDef* form = nullptr;
    const WidgetDef* def = nullptr;
};

// Each window's caption and each text of its table that has a letter, a
// widget's other texts after its own, in the windows' order.
std::vector<ShownText> shownTexts(const Forms& app);

// The few texts a front end shows of its own, beside the game's windows,
// and where: translated as the windows' are.
struct OwnText {
    const char* text;
    const char* where;
};
std::span<const OwnText> frontEndTexts();

} // namespace tallowby
