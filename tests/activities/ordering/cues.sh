# SPDX-License-Identifier: GPL-3.0-or-later
# Numbers Out Of Order's part of tests/e2e/cues.sh: every numeral into its
# own slot, then Check My Answer and the reveal, a click every 250 ms (timed
# from the Check click, check_ms and check_after_ms). The odd numerals are let
# go at once: the dong cuts their word, said again whole after it. The even
# ones are held until their word has been said: the dong says nothing again.
cue_phrases+=(ordering-in-place-10.wav)
cues_MissingNum() { # window
    local board=$1 n left top width height x y hold
    local starts=(
        "5760 720 300 585" "5280 1320 405 600" "5520 2160 420 630" "6360 1320 480 615" "7200 1200 450 630"
        "6480 480 435 630" "4920 1920 480 615" "7800 1800 435 630" "7920 960 450 615" "6480 2160 825 615"
    )
    sleep 1.6
    for n in $(seq 1 10); do
        read -r left top width height <<<"${starts[$((n - 1))]}"
        x=$((left + width / 2)) y=$((top + height / 2))
        hold=''
        ((n % 2)) || hold=0.4
        cue_drag dong.wav "$board" "$x" "$y" $((x + 400 + 840 * (n - 1) - left)) $((y + 4000 - top)) $hold
        sleep 1.3
    done
    xdotool mousemove --window "$board" "$(px 4417)" "$(px 5872)" mousedown 1 # Check My Answer
    sleep 0.05
    check_ms=$(now_ms)
    xdotool mouseup 1
    check_after_ms=$(now_ms)
    echo "Check My Answer released between $check_ms and $check_after_ms ms"
    for _ in $(seq 1 10); do expect click.wav - -; done
    sleep 4.5 # the reveal, 2.5 s, then the score said
    e2e_shot cues-ordering
    xdotool search --onlyvisible --name '^Message$' >/dev/null 2>&1 &&
        e2e_fail "the message window opened: some numeral missed its slot"
    return 0
}
