# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager: About and an activity minimised by the child
# come back, shown and active, when they are chosen again from the menu.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || e2e_fail "the window manager did not start"

# "Normal" or "Iconic", as the window manager records it.
wm_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | awk -F': ' '/window state/ {print $2}'
}
wait_state() { # window, state
    for _ in $(seq 1 50); do
        [ "$(wm_state "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    e2e_fail "window $1 is $(wm_state "$1"), not $2"
}
# Chosen again: it must come back and take the keys.
comes_back() { # window, what
    wait_state "$1" Normal
    for _ in $(seq 1 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    e2e_fail "$2 is back but not active"
}

e2e_start
menu=$(e2e_window '^Tallowby - MATH - Numbers 1-10$')
wait_state "$menu" Normal

e2e_click "$menu" 7515 6592 # About
about=$(e2e_window '^About Tallowby Rererezezado$')
xdotool windowminimize "$about"
wait_state "$about" Iconic
e2e_click "$menu" 7515 6592 # About again
comes_back "$about" About
e2e_shot minimise-about-back
e2e_click "$about" 3315 5752 # its EXIT
e2e_wait_gone '^About Tallowby'

e2e_click "$menu" 4200 3120 # Number Matching
matching=$(e2e_window '^Number Matching - Round')
xdotool windowminimize "$matching"
wait_state "$matching" Iconic
e2e_click "$menu" 4200 3120 # its bar again: the slide, then the window
sleep 1.3
comes_back "$matching" "Number Matching"
e2e_shot minimise-matching-back
