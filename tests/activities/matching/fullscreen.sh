# SPDX-License-Identifier: GPL-3.0-or-later
# Number Matching's part of tests/e2e/fullscreen.sh, its window full screen:
# a round of five answered where the tiles are drawn at the new scale, the
# level-end window full screen too, and back to the menu from there.
fullscreen_nummatch() { # window
    local game=$1 level place_x
    e2e_shot fullscreen-matching
    for place_x in 2025 4185 6345 3105 5265; do
        fs_click "$game" 590 507 "$place_x" 4612
    done
    level=$(e2e_window '^Level End$') # opened full screen too
    wait_size "$level" "$SW $SH"
    fs_click "$level" 482 168 5715 420 # Back To Menu, top right after the first round
    e2e_wait_gone '^Number Matching'
    e2e_wait_gone '^Level End'
}
