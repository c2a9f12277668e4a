// SPDX-License-Identifier: GPL-3.0-or-later
#include "ordering_windows.h"

#include "not_all_placed.h"
#include "ordering.h"

namespace tallowby {

void defineOrderingWindows(Forms& app) {
    app.define(ordering::definition());
    app.define(not_all_placed::definition());
}

} // namespace tallowby
