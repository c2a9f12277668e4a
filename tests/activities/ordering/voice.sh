# SPDX-License-Identifier: GPL-3.0-or-later
# Numbers Out Of Order's part of tests/e2e/voice.sh: its instruction after the
# startup cue, then Check My Answer with no numeral placed, and the message
# window's "Uh oh!" heard whole.
voice_MissingNum() { # play | check
    case $1 in
    play)
        sleep 6 # the startup cue, then the instruction
        e2e_click "$game" 4417 5872 # Check My Answer
        local message
        message=$(e2e_window '^Message$')
        sleep 5 # "Uh oh! Some numbers are not on the line yet."
        e2e_shot voice-ordering-message
        e2e_click "$message" 3435 2032 # its button closes it
        e2e_wait_gone '^Message$'
        ;;
    check)
        local instruction_start uh_oh_start
        read -r _ instruction_start _ <<<"$(first ordering-instruction.wav "$chime_start")"
        heard_as "the ordering instruction" "${instruction_start:-}"
        awk -v a="$instruction_start" -v b="$startup_end" 'BEGIN {exit !(a >= b)}' ||
            e2e_fail "the instruction started at $instruction_start ms, over the startup cue ending at $startup_end ms"
        read -r _ uh_oh_start _ <<<"$(first_whole ordering-not-all-placed.wav "$instruction_start")"
        heard_as "the message window's words, whole" "${uh_oh_start:-}"
        echo "Numbers Out Of Order: instruction at $instruction_start ms, the message's words at $uh_oh_start ms"
        voice_heard_until=$uh_oh_start
        ;;
    esac
}
