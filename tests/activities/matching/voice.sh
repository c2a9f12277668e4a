# SPDX-License-Identifier: GPL-3.0-or-later
# Number Matching's part of tests/e2e/voice.sh: after its chime and startup
# cue, its instruction and question, only once the startup cue has ended and
# with a short pause between them.
voice_nummatch() { # play | check
    case $1 in
    play)
        sleep 7 # the startup cue, 1.35 s, then the instruction and the question, 4.6 s
        e2e_shot voice-matching
        ;;
    check)
        local instruction_start instruction_end question question_start pause
        read -r _ instruction_start instruction_end <<<"$(first matching-instruction.wav "$chime_start")"
        heard_as "the matching instruction" "${instruction_start:-}"
        read -r question question_start _ <<<"$(first 'find-([1-9]|10)\.wav' "$instruction_start")"
        heard_as "the question after the instruction" "${question_start:-}"
        echo "Number Matching: chime at $chime_start ms, startup $startup_start to $startup_end ms," \
            "instruction $instruction_start to $instruction_end ms, $question at $question_start ms"
        # The phrase waits for the startup cue: it starts once the cue's sound is over.
        awk -v a="$instruction_start" -v b="$startup_end" 'BEGIN {exit !(a >= b)}' ||
            e2e_fail "the instruction started at $instruction_start ms, over the startup cue ending at $startup_end ms"
        # The two parts as one utterance: a speaker's short pause between them, not
        # the trailing silence of one file and the lead-in of the next.
        pause=$(awk -v a="$question_start" -v b="$instruction_end" 'BEGIN {print a - b}')
        awk -v p="$pause" 'BEGIN {exit !(p >= 150 && p <= 260)}' ||
            e2e_fail "a pause of $pause ms between the instruction and the question"
        voice_heard_until=$question_start
        ;;
    esac
}
