# SPDX-License-Identifier: GPL-3.0-or-later
# Number Picking's part of tests/e2e/voice.sh: after its chime and slide, its
# question, begun only once the chime is over.
voice_NumberPicking() { # play | check
    case $1 in
    play)
        sleep 4 # the question, 2.5 s at most
        e2e_shot voice-picking
        ;;
    check)
        local picking picking_start
        read -r picking picking_start _ <<<"$(first 'put-apples-([1-9]|10)\.wav' "$chime_start")"
        heard_as "Number Picking's question after its chime" "${picking_start:-}"
        awk -v a="$picking_start" -v b="$chime_end" 'BEGIN {exit !(a >= b)}' ||
            e2e_fail "Number Picking's question at $picking_start ms, over the chime ending at $chime_end ms"
        echo "Number Picking: chime $chime_start to $chime_end ms, $picking at $picking_start ms"
        voice_heard_until=$picking_start
        ;;
    esac
}
