#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The arrows between the parts point one way: core/ includes only itself and
# the standard library (no Qt, nothing of desktop/, web/ or tests/), and no
# activity includes the menu, which reads the activities from the registry.
#
#   include_arrows.sh SOURCE_DIR
set -euo pipefail
cd "${1:?the source tree}"
status=0
wrong() { # what, pattern, folder
    local found
    found=$(grep -rnE --include='*.h' --include='*.cpp' "$2" "$3" || true)
    [ -z "$found" ] || {
        echo "FAIL: $1:" >&2
        echo "$found" >&2
        status=1
    }
}
wrong "core/ includes the front ends, the tests or Qt" \
    '^#include ("(desktop|web|tests)/|<Q|<qt)' core
wrong "an activity includes the menu" '^#include "core/menu/' core/activities
[ "$status" = 0 ] && echo "core/ includes only core/; no activity includes the menu"
exit "$status"
