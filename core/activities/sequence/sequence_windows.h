// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forms/forms.h"

namespace tallowby {

void defineSequenceWindows(Forms& app);

} // namespace tallowby
