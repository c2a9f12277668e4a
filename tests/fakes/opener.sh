# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every script that starts the real program: each way the game
# has to a browser (xdg-open, $BROWSER, x-www-browser, sensible-browser)
# leads to the stand-in beside this file, whatever browsers the machine has.
# A test that sets TALLOWBY_OPENED to a file finds there the addresses the
# game handed over, one a line.
TALLOWBY_STAND_IN_OPENER=$(cd "$(dirname "${BASH_SOURCE[0]}")/opener" && pwd)
export PATH="$TALLOWBY_STAND_IN_OPENER:$PATH" BROWSER="$TALLOWBY_STAND_IN_OPENER/open-address"

# Whether the addresses handed over so far are exactly these, in this order;
# says what was handed over when they are not.
opened_addresses_are() {
    local want got
    want=$(printf '%s\n' "$@")
    got=$(cat "${TALLOWBY_OPENED:?set TALLOWBY_OPENED first}" 2>/dev/null || true)
    [ "$got" = "$want" ] && return 0
    echo "addresses handed to the browser: [${got//$'\n'/, }], expected [${want//$'\n'/, }]" >&2
    return 1
}
