# SPDX-License-Identifier: GPL-3.0-or-later
# Number Matching's part of tests/e2e/voice.sh: after its chime and startup
# cue, its instruction and question, only once the startup cue has ended and
# with a short pause between them; then both rounds played to their end,
# each level-end panel's words heard whole after its fanfare.
voice_nummatch() { # play | check
    case $1 in
    play)
        sleep 7 # the startup cue, 1.35 s, then the instruction and the question
        e2e_shot voice-matching
        voice_matching_round # every click moves on: five end the round
        level=$(e2e_window '^Level End$')
        sleep 7 # the fanfare, 1.9 s, then "Congratulations! ..."
        e2e_click "$level" 1515 2092 # Next Level
        e2e_wait_gone '^Level End$'
        voice_matching_round
        level=$(e2e_window '^Level End$')
        sleep 7 # the fanfare, then "Yippee! ..."
        e2e_shot voice-matching-all-done
        e2e_click "$level" 1515 532 # Back To Menu: both windows go
        e2e_wait_gone '^Level End$'
        e2e_wait_gone "$A_CAPTION_RE"
        game=''
        ;;
    check)
        local instruction_start instruction_end question question_start pause done_start done_end all_start
        read -r _ instruction_start instruction_end <<<"$(first matching-instruction.wav "$chime_start")"
        heard_as "the matching instruction" "${instruction_start:-}"
        read -r question question_start _ <<<"$(first 'matching-find-([1-9]|10)\.wav' "$instruction_start")"
        heard_as "the question after the instruction" "${question_start:-}"
        echo "Number Matching: chime at $chime_start ms, startup $startup_start to $startup_end ms," \
            "instruction $instruction_start to $instruction_end ms, $question at $question_start ms"
        # The phrase waits for the startup cue: it starts once the cue's sound is over.
        awk -v a="$instruction_start" -v b="$startup_end" 'BEGIN {exit !(a >= b)}' ||
            e2e_fail "the instruction started at $instruction_start ms, over the startup cue ending at $startup_end ms"
        # The two sentences as one utterance: a reader's breath between them,
        # 0.35 s from where the first has died away to where the second is heard.
        pause=$(awk -v a="$question_start" -v b="$instruction_end" 'BEGIN {print a - b}')
        awk -v p="$pause" 'BEGIN {exit !(p >= 250 && p <= 420)}' ||
            e2e_fail "a pause of $pause ms between the instruction and the question"
        read -r _ done_start done_end <<<"$(first_whole matching-level-done.wav "$question_start")"
        heard_as "the first level-end panel's words, whole" "${done_start:-}"
        read -r _ all_start _ <<<"$(first_whole matching-levels-all-done.wav "$done_end")"
        heard_as "the completion panel's words, whole" "${all_start:-}"
        echo "Number Matching: matching-level-done at $done_start ms, matching-levels-all-done at $all_start ms"
        voice_heard_until=$all_start
        ;;
    esac
}

# Five clicks on the row of dot tiles, right or wrong.
voice_matching_round() {
    local place
    for place in 2025 3105 4185 5265 6345; do
        e2e_click "$game" "$place" 4612
        sleep 0.2
    done
}
