# SPDX-License-Identifier: GPL-3.0-or-later
# Numbers Out Of Order's part of tests/e2e/fullscreen.sh, its board full
# screen: all ten numerals carried into their slots by real pointer moves at
# scaled positions, each from its middle to its own slot; Check My Answer,
# then back to the menu.
fullscreen_MissingNum() { # window
    local board=$1 n left top width height x y to_left to_top shot
    local starts=(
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
}
