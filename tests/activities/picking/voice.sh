# SPDX-License-Identifier: GPL-3.0-or-later
# Number Picking's part of tests/e2e/voice.sh: after its chime and slide, its
# question, begun only once the chime is over; then three apples into the
# box and Check My Answer, whose result is heard whole, both its sentences.
voice_NumberPicking() { # play | check
    case $1 in
    play)
        sleep 4.5 # the question
        e2e_shot voice-picking
        local home left top x y
        for home in "5280 2520" "1800 1680" "4200 1080"; do
            read -r left top <<<"$home"
            x=$((left + 277)) y=$((top + 285))
            e2e_drag "$game" "$x" "$y" $((x + 4000 - left)) $((y + 5700 - top))
            sleep 1.5 # its dong, then its count
        done
        e2e_click "$game" 6817 6592 # Check My Answer
        sleep 6 # "You picked up three apples. The number was N."
        ;;
    check)
        local picking picking_start picked_start picked_end answer answer_start
        read -r picking picking_start _ <<<"$(first 'picking-put-apples-([1-9]|10)\.wav' "$chime_start")"
        heard_as "Number Picking's question after its chime" "${picking_start:-}"
        awk -v a="$picking_start" -v b="$chime_end" 'BEGIN {exit !(a >= b)}' ||
            e2e_fail "Number Picking's question at $picking_start ms, over the chime ending at $chime_end ms"
        read -r _ picked_start picked_end <<<"$(first_whole picking-picked-3.wav "$picking_start")"
        heard_as "the result's count, whole" "${picked_start:-}"
        read -r answer answer_start _ <<<"$(first_whole 'picking-answer-was-([1-9]|10)\.wav' "$picked_end")"
        heard_as "the result's number, whole, after the count" "${answer_start:-}"
        echo "Number Picking: chime $chime_start to $chime_end ms, $picking at $picking_start ms," \
            "picking-picked-3 at $picked_start ms, $answer at $answer_start ms"
        voice_heard_until=$answer_start
        ;;
    esac
}
