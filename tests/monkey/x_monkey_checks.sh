#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each of x_monkey's checks catches its fault: the stand-in breaks one
# promise at a time, and the player must fail naming it. The well-behaved
# stand-in must pass, EXITs and close boxes included.
#
#   x_monkey_checks.sh PATH/TO/x_monkey PATH/TO/x_monkey_stand_in
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
monkey=$1 stand_in=$2
failed=0
# fault | what the player must say
cases=(
    "minimised|not viewable and in front 2 s after its bar was clicked (minimised; still not after 10 s)"
    "printed|the program printed on stderr: stand-in: something went wrong"
    "twin|two windows titled"
    "stuck|no answer to the ping within 1000 ms"
    "status|not status 0"
    "resized|is 599x505, it was 589x505"
)
for case in "${cases[@]}"; do
    fault=${case%%|*} expected=${case#*|}
    output=$(bash "$here/x_monkey.sh" "$monkey" --actions 400 1 -- "$stand_in" "$fault" 2>&1)
    status=$?
    if [ $status -ne 1 ] || ! grep -qF -- "$expected" <<<"$output" || ! grep -q '^replay: ' <<<"$output"; then
        echo "FAIL: the $fault stand-in was not caught as \"$expected\" (status $status):"
        echo "$output"
        failed=1
    else
        echo "caught $fault: $(grep '^FAIL' <<<"$output")"
    fi
done
# No false alarm: seeds 1 and 2 of the well-behaved one, EXITs and all.
if output=$(bash "$here/x_monkey.sh" "$monkey" --actions 400 1-2 -- "$stand_in" none 2>&1); then
    echo "$output"
    grep -q ' [1-9][0-9]* EXITs' <<<"$output" || { echo "FAIL: no EXIT was played"; failed=1; }
else
    echo "FAIL: the well-behaved stand-in failed:"
    echo "$output"
    failed=1
fi
exit $failed
