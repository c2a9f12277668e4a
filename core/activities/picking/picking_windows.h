// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forms/forms.h"

namespace tallowby {

void definePickingWindows(Forms& app);

} // namespace tallowby
