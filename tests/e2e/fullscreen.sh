# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen under a real window manager on a 1920 x 1080 screen: F11 on the
# menu; each activity that has a part of this play
# (tests/activities/*/fullscreen.sh, a function fullscreen_<window>) opened
# by a click where its bar is drawn at the new scale, played there by real
# pointer moves at scaled positions and left for the menu; then F11 back to
# the windowed size and place, where the top bar opens its window at its
# own size.
e2e_window_manager

read -r SW SH < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
# Where a twip of a form FW x FH pixels is drawn full screen: the largest
# scale that fits, centred.
scaled() { # form width, height in pixels; x, y in twips
    awk -v fw="$1" -v fh="$2" -v x="$3" -v y="$4" -v w="$SW" -v h="$SH" 'BEGIN {
        s = w / fw < h / fh ? w / fw : h / fh
        ox = int((w - fw * s) / 2 + 0.5); oy = int((h - fh * s) / 2 + 0.5)
        printf "%d %d", ox + x / 15 * s, oy + y / 15 * s }'
}
fs_click() { # window, form width, height, x and y in twips
    local at
    at=$(scaled "$2" "$3" "$4" "$5")
    # shellcheck disable=SC2086
    xdotool mousemove --window "$1" $at click 1
    sleep 0.15
}
fs_drag() { # window, form width, height, from x y, to x y in twips; shot name mid-way
    local w=$1 x1 y1 x2 y2 i
    read -r x1 y1 <<<"$(scaled "$2" "$3" "$4" "$5")"
    read -r x2 y2 <<<"$(scaled "$2" "$3" "$6" "$7")"
    xdotool mousemove --window "$w" "$x1" "$y1" mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$w" $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
        sleep 0.02
        [ "$i" = 5 ] && [ -n "${8:-}" ] && e2e_shot "$8"
    done
    xdotool mouseup 1
    sleep 0.15
}
sized() { [ "$(e2e_size "$1")" = "$2" ]; }
wait_size() { # window, "W H"
    e2e_wait_for 50 0.1 sized "$1" "$2" || e2e_fail "window $1 is $(e2e_size "$1"), not $2"
}
place() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'; }
f11() { xdotool windowactivate --sync "$1" key F11; }

e2e_start
menu=$(e2e_window '^Tallowby - MATH - Numbers 1-10$')
wait_size "$menu" "589 505"
sleep 0.3
windowed_place=$(place "$menu")
f11 "$menu"
wait_size "$menu" "$SW $SH"
sleep 0.3
e2e_shot fullscreen-menu

e2e_parts fullscreen
played=0
for line in "${E2E_ROWS[@]}"; do
    e2e_activity "$line"
    e2e_has_part fullscreen || continue
    fs_click "$menu" 589 505 "$A_BAR_X" "$A_BAR_Y"
    game=$(e2e_window "$A_CAPTION_RE")
    wait_size "$game" "$SW $SH"
    sleep 0.3
    "fullscreen_$A_WINDOW" "$game"
    played=$((played + 1))
done
[ "$played" -gt 0 ] || e2e_fail "no activity has a part of this play"

# Windowed again: the menu's own size, where it stood.
f11 "$menu"
wait_size "$menu" "589 505"
sleep 0.3
[ "$(place "$menu")" = "$windowed_place" ] || e2e_fail "the menu is at $(place "$menu"), not $windowed_place"
e2e_shot fullscreen-back-windowed
# The bar is where it always was.
e2e_activity "${E2E_ROWS[0]}"
e2e_click "$menu" "$A_BAR_X" "$A_BAR_Y"
game=$(e2e_window "$A_CAPTION_RE")
[ "$(e2e_size "$game")" = "$A_SIZE" ] || e2e_fail "$A_TITLE size $(e2e_size "$game") after full screen"
