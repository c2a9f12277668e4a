# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen under a real window manager on a 1920 x 1080 screen: F11 on the
# menu, an activity opened by a click where its bar is drawn at the new scale,
# a round of Number Matching answered, all ten numerals of Numbers Out Of
# Order carried into their slots by real pointer moves at scaled positions,
# back to the menu, and F11 back to the windowed size and place.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || e2e_fail "the window manager did not start"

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
wait_size() { # window, "W H"
    for _ in $(seq 1 50); do
        [ "$(e2e_size "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    e2e_fail "window $1 is $(e2e_size "$1"), not $2"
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

# Number Matching: its bar where it is drawn now, then a round of five.
fs_click "$menu" 589 505 4200 3120
game=$(e2e_window '^Number Matching - Round 1$')
wait_size "$game" "$SW $SH"
sleep 0.3
e2e_shot fullscreen-matching
for place_x in 2025 4185 6345 3105 5265; do
    fs_click "$game" 590 507 "$place_x" 4612
done
level=$(e2e_window '^Level End$') # opened full screen too
wait_size "$level" "$SW $SH"
fs_click "$level" 482 168 5715 420 # Back To Menu, top right after the first round
e2e_wait_gone '^Number Matching'
e2e_wait_gone '^Level End'

# Numbers Out Of Order: each numeral from its middle to its own slot.
fs_click "$menu" 589 505 4200 3720
board=$(e2e_window '^Putting Numbers 1-10 In Order$')
wait_size "$board" "$SW $SH"
sleep 0.3
starts=(
    "5760 720 300 585" "5280 1320 405 600" "5520 2160 420 630" "6360 1320 480 615" "7200 1200 450 630"
    "6480 480 435 630" "4920 1920 480 615" "7800 1800 435 630" "7920 960 450 615" "6480 2160 825 615"
)
for n in $(seq 1 10); do
    read -r left top width height <<<"${starts[$((n - 1))]}"
    x=$((left + width / 2)) y=$((top + height / 2))
    to_left=$((400 + 840 * (n - 1))) to_top=4000
    shot=
    [ "$n" = 4 ] && shot=fullscreen-numeral-mid-drag
    fs_drag "$board" 589 532 "$x" "$y" $((x + to_left - left)) $((y + to_top - top)) $shot
done
e2e_shot fullscreen-ordering-placed
fs_click "$board" 589 532 4417 5872 # Check My Answer
sleep 3
e2e_shot fullscreen-ordering-checked
if xdotool search --onlyvisible --name '^Message$' >/dev/null 2>&1; then
    e2e_fail "the message window opened: some numeral missed its slot"
fi
fs_click "$board" 589 532 7515 7612 # Back To Menu
e2e_wait_gone '^Putting Numbers'

# Windowed again: the menu's own size, where it stood.
f11 "$menu"
wait_size "$menu" "589 505"
sleep 0.3
[ "$(place "$menu")" = "$windowed_place" ] || e2e_fail "the menu is at $(place "$menu"), not $windowed_place"
e2e_shot fullscreen-back-windowed
# The bar is where it always was.
e2e_click "$menu" 4200 3120
game=$(e2e_window '^Number Matching - Round 1$')
[ "$(e2e_size "$game")" = "590 507" ] || e2e_fail "Number Matching size $(e2e_size "$game") after full screen"
