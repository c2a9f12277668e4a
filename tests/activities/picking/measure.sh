# SPDX-License-Identifier: GPL-3.0-or-later
# Number Picking's part of bench/measure.sh: Play Again, from the click to
# the tree repainted, each time after Check My Answer. Window pixels; prints
# the runs' times, one a line.
measure_NumberPicking() { # window
    local tree=$1
    for _ in $(seq 1 "$runs"); do
        click "$tree" "454 439" # Check My Answer
        sleep 0.3
        "$probe" click "$A_CAPTION" 453 563 | field settled_ms # Play Again
        tree=$(window "$A_CAPTION")
    done
}
measure_NumberPicking_name="Play Again"
