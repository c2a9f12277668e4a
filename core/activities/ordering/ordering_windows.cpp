// SPDX-License-Identifier: GPL-3.0-or-later
#include "ordering_windows.h"

#include "message.h"
#include "missing_num.h"

namespace tallowby {

void defineOrderingWindows(Forms& app) {
    app.define(numbers_out_of_order::definition());
    app.define(not_all_placed::definition());
}

} // namespace tallowby
