#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The stand-in browser: every command the game may ask for is the stand-in,
# it records what it is handed and starts nothing, and the check of the
# recorded addresses catches one that was never handed over.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=opener.sh
source "$here/opener.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for command in xdg-open x-www-browser sensible-browser "$BROWSER"; do
    [ "$(readlink -f "$(command -v "$command")")" = "$TALLOWBY_STAND_IN_OPENER/open-address" ] ||
        fail "$command is $(command -v "$command"), not the stand-in"
done

export TALLOWBY_OPENED=$out/opened
: >"$TALLOWBY_OPENED"
xdg-open "https://tallowby.example/"
x-www-browser --new-window "http://sounds.tallowby.example"
opened_addresses_are "https://tallowby.example/" "http://sounds.tallowby.example" ||
    fail "the stand-in did not record what it was handed"
if opened_addresses_are "https://tallowby.example/" "http://sounds.tallowby.example" "http://tallowby.example" \
    2>"$out/said"; then
    fail "an address never handed over passed the check"
fi
grep -q 'expected' "$out/said" || fail "the check did not say what was handed over"

# Without a file to record into it still opens nothing and succeeds.
TALLOWBY_OPENED='' sensible-browser "https://tallowby.example/" || fail "the stand-in failed"
echo "the stand-in browser records and opens nothing"
