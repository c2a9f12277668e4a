# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager: About and an activity minimised by the child
# come back, shown and active, when they are chosen again from the menu.
e2e_window_manager

# "Normal" or "Iconic", as the window manager records it.
wm_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | awk -F': ' '/window state/ {print $2}'
}
in_state() { [ "$(wm_state "$1")" = "$2" ]; }
wait_state() { # window, state
    e2e_wait_for 50 0.1 in_state "$1" "$2" || e2e_fail "window $1 is $(wm_state "$1"), not $2"
}
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Chosen again: it must come back and take the keys.
comes_back() { # window, what
    wait_state "$1" Normal
    e2e_wait_for 50 0.1 active "$1" || e2e_fail "$2 is back but not active"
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

e2e_activity "$(e2e_activities | head -n 1)" # the top bar's
e2e_click "$menu" "$A_BAR_X" "$A_BAR_Y"
game=$(e2e_window "$A_CAPTION_RE")
xdotool windowminimize "$game"
wait_state "$game" Iconic
e2e_click "$menu" "$A_BAR_X" "$A_BAR_Y" # its bar again: the slide, then the window
sleep 1.3
comes_back "$game" "$A_TITLE"
e2e_shot minimise-activity-back
