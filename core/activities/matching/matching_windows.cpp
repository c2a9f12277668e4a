// SPDX-License-Identifier: GPL-3.0-or-later
#include "matching_windows.h"

#include "level_end.h"
#include "matching.h"

namespace tallowby {

void defineMatchingWindows(Forms& app) {
    app.define(matching::definition());
    app.define(level_end::definition());
}

} // namespace tallowby
