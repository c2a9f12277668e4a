// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows.h"

#include "activities/registry.h"
#include "menu/about.h"
#include "menu/main_menu.h"
#include "menu/outcome_windows.h"

namespace tallowby {

void defineAllWindows(Forms& app) {
    app.define(main_menu::definition());
    for (const Activity& activity : activities())
        activity.define(app);
    for (FormDef& f : outcome::definitions())
        app.define(std::move(f));
    app.define(about::definition());
}

} // namespace tallowby
