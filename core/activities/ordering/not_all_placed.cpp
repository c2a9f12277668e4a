// SPDX-License-Identifier: GPL-3.0-or-later
// "UH OH!": shown by Check My Answer while some numeral has never been put
// in a slot. It does not hold the board up; the child may go on dragging.
#include "not_all_placed.h"

namespace tallowby::not_all_placed {
namespace {

FormDef table() {
    FormDef f = window("message", "Message", 7215, 2520);
    f.widgets = {
        picture("Image2", 2280, 1800, 2310, 465, "info.Image2"),
        label("Label1", 1440, 840, 5655, 1215,
              "It looks like you haven't placed all of the numbers! You can go back and try again! ")
            .withFont("Arial", 14.25f, true)
            .withColour(kWhite),
        picture("Image1", 0, 0, 7230, 2535, "message.Image1"),
    };
    return f;
}

void closeMessage(Forms& app) {
    app.unload(kWindow);
}

} // namespace

FormDef definition() {
    FormDef f = table();
    f.onClick(kClose, closeMessage);
    return f;
}

} // namespace tallowby::not_all_placed
