# SPDX-License-Identifier: GPL-3.0-or-later
# Number Matching's part of tests/e2e/keyboard.sh, its window opened from the
# menu by keys: both rounds answered by keys alone, then back to the menu.
keyboard_nummatch() { # window
    local game=$1 level
    keys "$game" Tab Tab # the loudspeaker beside the numeral first, then the dot row
    e2e_shot keyboard-dot-ring
    ring_at "$game" 108 310 "left of the first dot tile"
    # The focus stays on its tile wherever the row puts it: five answers.
    for _ in 1 2 3 4 5; do keys "$game" Return; done
    level=$(e2e_window '^Level End$')
    sleep 0.3
    keys "$level" Tab Tab Return # Back To Menu first (top right), then Next Level
    e2e_wait_gone '^Level End$'
    [ "$(e2e_title "$game")" = "Number Matching - Round 2" ] || e2e_fail "title $(e2e_title "$game")"
    for _ in 1 2 3 4 5; do keys "$game" Return; done
    level=$(e2e_window '^Level End$')
    sleep 0.3
    keys "$level" Tab Return # only Back To Menu is left
    e2e_wait_gone '^Number Matching'
}
