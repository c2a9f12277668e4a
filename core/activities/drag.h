// SPDX-License-Identifier: GPL-3.0-or-later
// Picking a picture up with the left button and moving it freely, shared by
// the activities whose pictures a child carries into place (numerals onto
// their slots, apples into a box).
// Dragging only moves the picture: each window's own MouseUp handler decides
// what a drop means, and it runs on the release of any button.
#pragma once

#include "core/forms/forms.h"

#include <string>

namespace tallowby {

// A left press remembers where in the picture it went down (the window's
// plain variables grabX and grabY, one grab point per window). Other
// buttons change nothing.
void grabPicture(Form& window, const MouseArgs& e);

// With the left button alone held, the picture follows the pointer so that
// the grab point stays under it. No bounds: it may leave the client area.
void dragPicture(Form& window, Picture picture, const MouseArgs& e);

// Binds these two as the picture's MouseDown and MouseMove handlers in the
// window being defined (the numerals' and the apples' presses and moves);
// its MouseUp, the drop, stays the window's own.
void bindDrag(FormDef& window, const std::string& picture);

} // namespace tallowby
