#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long run of x_monkey on the real program, one command: the game built
# with AddressSanitizer and UndefinedBehaviorSanitizer (the test script's
# sanitizer build), then 20,000 actions on each of seeds 1 to 5, each seed
# on a screen of its own, all at once. Prints each seed's figures, or its
# failure with the command that replays it; logs stay in the log folder.
#
#   tests/monkey/long_x.sh                  # the whole run
#   tests/monkey/long_x.sh 2000 7 8         # 2,000 actions on seeds 7 and 8
#
# The odd seeds play beside a private sound server of their own (a null
# sink, tests/faults/with_sound_server.sh), so that the cues and the voice
# really play under the sanitizers; the even ones without any, as on a
# machine with no sound. LONG_X_SOUND=all or none plays every seed with or
# without one.
#
# LONG_X_BUILD names another sanitizer build folder (default build-sanitize/,
# made with the "sanitize" preset); LONG_X_LOGS the log folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${LONG_X_BUILD:-$top/build-sanitize}
if [ -z "${LONG_X_BUILD:-}" ]; then (cd "$top" && cmake --preset sanitize >/dev/null); fi
cmake --build "$build" --target tallowby x_monkey
sound=${LONG_X_SOUND:-odd}
actions=${1:-20000}
shift || true
[ $# -gt 0 ] || set -- 1 2 3 4 5
logs=${LONG_X_LOGS:-$(mktemp -d)}
mkdir -p "$logs"
start=$(date +%s)
for seed in "$@"; do
    beside=()
    if [ "$sound" = all ] || { [ "$sound" = odd ] && [ $((seed % 2)) -eq 1 ]; }; then
        beside=(bash "$top/tests/faults/with_sound_server.sh")
        echo "seed $seed: beside a private sound server" >"$logs/seed-$seed.log"
    else
        echo "seed $seed: no sound server" >"$logs/seed-$seed.log"
    fi
    "${beside[@]}" bash "$top/tests/monkey/x_monkey.sh" "$build/tests/monkey/x_monkey" --actions "$actions" "$seed" -- \
        "$build/tallowby" >>"$logs/seed-$seed.log" 2>&1 &
done
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done
cat "$logs"/seed-*.log
echo "long_x: ${#@} seeds x $actions actions in $(($(date +%s) - start)) s; logs in $logs"
exit $failed
