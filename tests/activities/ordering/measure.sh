# SPDX-License-Identifier: GPL-3.0-or-later
# Numbers Out Of Order's part of bench/measure.sh: Start Over, from the click
# to the board repainted, each time after one numeral was carried. Window
# pixels; prints the runs' times, one a line.
measure_MissingNum() { # window
    local board=$1
    for _ in $(seq 1 "$runs"); do
        xdotool mousemove --window "$board" 394 67 mousedown 1 mousemove --window "$board" 394 160 mouseup 1
        sleep 0.3
        "$probe" click "$A_CAPTION" 294 431 | field settled_ms # Start Over
        board=$(window "$A_CAPTION")
    done
}
measure_MissingNum_name="Start Over"
