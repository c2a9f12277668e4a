// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows.h"

#include "core/activities/registry.h"
#include "core/menu/about.h"
#include "core/menu/main_menu.h"
#include "core/outcome_windows.h"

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
