# SPDX-License-Identifier: GPL-3.0-or-later
# Number Picking's part of tests/e2e/cues.sh: its question heard out, then
# all ten apples into the box, each counted aloud after its dong before the
# next. Its questions all begin alike, so one of them finds them all.
cue_phrases+=(picking-put-apples-1.wav)
cues_NumberPicking() { # window
    local tree=$1 home left top x y
    local apples=("5280 2520" "1800 1680" "4200 1080" "1680 2760" "4320 2640"
        "2760 1080" "6120 1440" "4560 1800" "6360 2520" "3360 2280")
    sleep 2.8
    for home in "${apples[@]}"; do
        read -r left top <<<"$home"
        x=$((left + 277)) y=$((top + 285))
        cue_drag dong.wav "$tree" "$x" "$y" $((x + 4000 - left)) $((y + 5700 - top))
        sleep 1.3
    done
    e2e_shot cues-picking
}
