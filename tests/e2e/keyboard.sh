# SPDX-License-Identifier: GPL-3.0-or-later
# The real program by keys alone: each activity that has a part of this play
# (tests/activities/*/keyboard.sh, a function keyboard_<window>) opened from
# the menu with Tab and Enter, played there by keys and left for the menu,
# in the menu's order; then EXIT. The focus ring is read off the pixels
# around the focused widget.
# Real key presses (XTEST), as a keyboard makes them: they go to the window
# with the keyboard focus, which must be the one the game brought forward.
keys() { # window, keys...
    local w=$1 focus
    shift
    focus=$(xdotool getwindowfocus)
    [ "$focus" = "$w" ] || e2e_fail "keys for $(e2e_title "$w") but $(e2e_title "$focus" 2>/dev/null) has the focus"
    xdotool key --delay 60 "$@"
    sleep 0.25
}
ring_at() { # window, x and y in pixels of the ring's dark band
    [ "$(e2e_pixel "$1" "$2" "$3")" = "20 24 82" ] || e2e_fail "no focus ring at $2,$3 ($4)"
}

e2e_parts keyboard
e2e_start
menu=$(e2e_window '^Tallowby - MATH - Numbers 1-10$')
sleep 0.3
# The bars take the focus in the menu's order, the first from the first Tab;
# back from an activity, the focus is on its bar again.
at=-1 bar=0 first=1
for line in "${E2E_ROWS[@]}"; do
    e2e_activity "$line"
    if e2e_has_part keyboard; then
        for _ in $(seq "$at" $((bar - 1))); do keys "$menu" Tab; done
        at=$bar
        if [ "$first" = 1 ]; then
            e2e_shot keyboard-menu-ring
            ring_at "$menu" $((A_BAR_LEFT / 15 - 3)) $((A_BAR_Y / 15)) "left of the $A_TITLE bar"
            first=0
        fi
        keys "$menu" Return # the slide, then the game
        game=$(e2e_window "$A_CAPTION_RE")
        sleep 0.3
        "keyboard_$A_WINDOW" "$game"
    fi
    bar=$((bar + 1))
done
[ "$first" = 0 ] || e2e_fail "no activity has a part of this play"

# Back past the first bar, round to EXIT.
for _ in $(seq 0 "$at"); do keys "$menu" shift+Tab; done
keys "$menu" Return
e2e_expect_exit 0
