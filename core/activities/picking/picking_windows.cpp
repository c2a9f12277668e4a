// SPDX-License-Identifier: GPL-3.0-or-later
#include "picking_windows.h"

#include "picking.h"
#include "results.h"

namespace tallowby {

void definePickingWindows(Forms& app) {
    app.define(picking::definition());
    app.define(picking_results::definition());
}

} // namespace tallowby
