// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include "core/forms/forms.h"

#include <algorithm>
#include <cctype>

namespace tallowby {
namespace {

constexpr int kTwipsPerPixel = 15;

constexpr OwnText kFrontEndTexts[] = {
    {"Goodbye", "The web page: what a screen reader calls the panel shown after EXIT."},
    {"Thank you for playing Tallowby. Goodbye!",
     "The web page: the panel shown after EXIT, large, one or two lines."},
    {"Play again", "The web page: the button on the panel shown after EXIT, which starts the game again."},
    {"Turn the device sideways to play",
     "The web page: what a screen reader says of the picture asking to turn a phone held upright."},
};

} // namespace

bool hasLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || std::isalpha(byte);
    });
}

std::span<const OwnText> frontEndTexts() {
    return kFrontEndTexts;
}

std::vector<ShownText> shownTexts(const Forms& app) {
    std::vector<ShownText> found;
    for (const FormDef* form : app.definitions()) {
        if (hasLetter(form->caption))
            found.push_back({.text = form->caption,
                             .window = form->name,
                             .caption = form->caption,
                             .widget = {},
                             .kind = WidgetKind::Label,
                             .width = 0,
                             .height = 0,
                             .points = 0,
                             .bold = false,
                             .form = form,
                             .def = nullptr});
        for (const WidgetDef& w : form->widgets) {
            std::vector<std::string> texts = w.otherTexts;
            texts.insert(texts.begin(), w.text);
            for (const std::string& text : texts) {
                if (!hasLetter(text)) continue;
                const std::optional<Font>& font = w.font ? w.font : form->font;
                found.push_back({.text = text,
                                 .window = form->name,
                                 .caption = form->caption,
                                 .widget = w.name,
                                 .kind = w.kind,
                                 .width = static_cast<int>(w.width / kTwipsPerPixel),
                                 .height = static_cast<int>(w.height / kTwipsPerPixel),
                                 .points = font ? font->points : 0,
                                 .bold = font && font->bold,
                                 .form = form,
                                 .def = &w});
            }
        }
    }
    return found;
}

} // namespace tallowby
