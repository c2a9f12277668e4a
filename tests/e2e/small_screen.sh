# SPDX-License-Identifier: GPL-3.0-or-later
# A screen too small for the game's windows under a real window manager: a
# school netbook's 1024 x 600 (E2E_SCREEN), or QT_SCALE_FACTOR=2 on 1280 x
# 1024. The menu, About and each activity open with their frames inside the
# screen, at their own size where that fits and scaled down where it does
# not; every click lands where the widget is drawn at that scale: a bar
# opens its activity, its Back To Menu takes the child back, About's EXIT
# closes About, the menu's EXIT ends the game.
e2e_window_manager

read -r SW SH < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
# Device pixels to a logical pixel of the program.
RATIO=${QT_SCALE_FACTOR:-1}

# The frame the window manager put round a window: "LEFT RIGHT TOP BOTTOM".
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | awk -F' = ' '/=/ {gsub(/,/, ""); print $2}'
}
framed() { [ -n "$(frame_extents "$1")" ]; }
place() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'; }
# Waits until the window is framed and has kept its size and place a while:
# a window may be fitted again once the window manager has said its frame.
settle() { # window
    local before='' now
    e2e_wait_for 50 0.1 framed "$1" || e2e_fail "window $1 has no frame"
    for _ in $(seq 1 30); do
        now="$(e2e_size "$1") $(place "$1")"
        [ "$now" = "$before" ] && return 0
        before=$now
        sleep 0.2
    done
    e2e_fail "window $1 keeps changing: $now"
}
# The window, frame and all, inside the screen; at its own size where that
# fits, else scaled down. Says its scale.
check_fits() { # window, form width, height in logical pixels, name
    local cw ch x y l r t b ow oh
    read -r cw ch <<<"$(e2e_size "$1")"
    read -r x y <<<"$(place "$1")"
    read -r l r t b <<<"$(frame_extents "$1")"
    [ $((x - l)) -ge 0 ] && [ $((y - t)) -ge 0 ] && [ $((x + cw + r)) -le "$SW" ] && [ $((y + ch + b)) -le "$SH" ] ||
        e2e_fail "$4: frame $((x - l)),$((y - t)) $((cw + l + r))x$((ch + t + b)) is not inside ${SW}x$SH"
    ow=$(awk -v v="$2" -v r="$RATIO" 'BEGIN {print int(v * r + 0.5)}')
    oh=$(awk -v v="$3" -v r="$RATIO" 'BEGIN {print int(v * r + 0.5)}')
    if [ $((ow + l + r)) -le "$SW" ] && [ $((oh + t + b)) -le "$SH" ]; then
        [ "$cw $ch" = "$ow $oh" ] || e2e_fail "$4 is ${cw}x$ch, not its own ${ow}x$oh"
    else
        [ "$cw" -lt "$ow" ] && [ "$ch" -lt "$oh" ] || e2e_fail "$4 is ${cw}x$ch: not scaled down from ${ow}x$oh"
        # As large as fits: it fills the screen's width or height.
        [ $((cw + l + r)) -ge $((SW - 2)) ] || [ $((ch + t + b)) -ge $((SH - 2)) ] ||
            e2e_fail "$4 is ${cw}x$ch, smaller than the screen needs"
    fi
    echo "$4: ${cw}x$ch at scale $(awk -v c="$cw" -v o="$ow" 'BEGIN {printf "%.3f", c / o}')"
}
# A click where a twip of a form of this width (logical pixels) is drawn.
scaled_click() { # window, form width, x, y in twips
    local cw ch at
    read -r cw ch <<<"$(e2e_size "$1")"
    at=$(awk -v c="$cw" -v f="$2" -v x="$3" -v y="$4" 'BEGIN {s = c / f; printf "%d %d", x / 15 * s, y / 15 * s}')
    # shellcheck disable=SC2086
    xdotool mousemove --window "$1" $at click 1
    sleep 0.15
}

e2e_start
menu=$(e2e_window '^Tallowby - MATH - Numbers 1-10$')
settle "$menu"
check_fits "$menu" 589 505 menu
e2e_shot small-screen-menu

scaled_click "$menu" 589 7515 6592 # About
about=$(e2e_window '^About Tallowby Rererezezado$')
settle "$about"
check_fits "$about" 449 405 About
e2e_shot small-screen-about
scaled_click "$about" 449 3315 5752 # its EXIT closes only About
e2e_wait_gone '^About Tallowby'

for line in "${E2E_ROWS[@]}"; do
    e2e_activity "$line"
    read -r fw fh <<<"$A_SIZE"
    e2e_raise "$menu"
    scaled_click "$menu" 589 "$A_BAR_X" "$A_BAR_Y"
    game=$(e2e_window "$A_CAPTION_RE")
    settle "$game"
    check_fits "$game" "$fw" "$fh" "$A_TITLE"
    e2e_shot "small-screen-$A_WINDOW"
    scaled_click "$game" "$fw" "$A_BACK_X" "$A_BACK_Y"
    e2e_wait_gone "$A_CAPTION_RE"
done

e2e_raise "$menu"
scaled_click "$menu" 589 7515 7192 # EXIT
e2e_expect_exit 0
