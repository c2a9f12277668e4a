#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long monkey run, one command: the game built with AddressSanitizer
# and UndefinedBehaviorSanitizer (the test script's sanitizer build), then
# 200,000 events on each of seeds 1 to 5, every invariant checked after
# every event.
#
#   tests/monkey/long.sh                       # the whole run
#   tests/monkey/long.sh --events 5000 --trace 17   # replay a failing seed
#
# The sanitizer build is the "sanitize" preset's, in build-sanitize/.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$top/build-sanitize
(cd "$top" && cmake --preset sanitize >/dev/null)
cmake --build "$build" --target tallowby_monkey
[ $# -gt 0 ] || set -- --events 200000 1-5
exec "$build/tests/monkey/tallowby_monkey" "$@"
