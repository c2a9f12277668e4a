# SPDX-License-Identifier: GPL-3.0-or-later
# The voice heard: the real program beside a private sound server, its null
# sink recorded while Number Matching and then Number Picking are opened from
# the menu by real clicks. What was heard is matched against the cue and
# phrase files: Number Matching's chime, its startup cue, and its instruction
# and question only once the startup cue has ended, with a short pause between
# them; Number Picking's chime and slide, then its question. At the end the
# program is left in the middle of a phrase.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ -n "${PULSE_SERVER:-}" ] || e2e_fail "run beside a sound server (tests/faults/with_sound_server.sh)"
program_dir=$(dirname "$(readlink -f "$TALLOWBY")")
listen() { /usr/bin/python3 "$here/listen.py" "$@"; }
recording=$E2E_SHOTS/voice.raw
rm -f "$recording"
/usr/bin/python3 "$here/listen.py" record "$recording" &
ear=$!
stop_ear() {
    [ -n "$ear" ] || return 0
    sleep 0.5 # the last of the sound reaches the recording
    kill -TERM "$ear"
    wait "$ear" || true
    ear=
}
trap stop_ear EXIT
# Only once the ear hears does the program start.
for _ in $(seq 1 100); do
    [ -s "$recording" ] && break
    sleep 0.05
done
[ -s "$recording" ] || e2e_fail "nothing recorded from the sound server"

e2e_start
menu=$(e2e_window '^Tallowby - MATH - Numbers 1-10$')
e2e_click "$menu" 4200 3120 # the "Number Matching" bar
game=$(e2e_window '^Number Matching - Round 1$')
sleep 7 # the startup cue, 1.35 s, then the instruction and the question, 4.6 s
e2e_shot voice-matching
e2e_click "$game" 7515 7252 # Back To Menu
e2e_wait_gone '^Number Matching'
e2e_raise "$menu"
e2e_click "$menu" 4200 4920 # the "Number Picking" bar
tree=$(e2e_window '^Picking Numbers!$')
sleep 4 # the question, 2.5 s at most
e2e_shot voice-picking
stop_ear

# Everything heard that sounds like one of our files, in order:
# "name start_ms end_ms score", times of the sounding part of each file.
heard=$(listen find "$recording" "$program_dir"/{Chime,startup}.wav "$program_dir"/voice/*.wav)
echo "heard:"
echo "$heard"
# The first time NAME (an extended regular expression) is heard at or after
# FROM ms: "name start end".
first() { # name from
    awk -v n="^($1)\$" -v f="$2" '$1 ~ n && $2 >= f {print $1, $2, $3; exit}' <<<"$heard"
}
heard_as() { [ -n "$2" ] || e2e_fail "not heard: $1"; }

read -r _ chime_start chime_end <<<"$(first Chime.wav 0)"
heard_as "the menu's chime" "${chime_start:-}"
read -r _ startup_start startup_end <<<"$(first startup.wav "$chime_start")"
heard_as "Number Matching's startup cue after the chime" "${startup_start:-}"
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

read -r _ chime2_start chime2_end <<<"$(first Chime.wav "$((${question_start%.*} + 1))")"
heard_as "the menu's chime for Number Picking" "${chime2_start:-}"
read -r picking picking_start _ <<<"$(first 'put-apples-([1-9]|10)\.wav' "$chime2_start")"
heard_as "Number Picking's question after its chime" "${picking_start:-}"
awk -v a="$picking_start" -v b="$chime2_end" 'BEGIN {exit !(a >= b)}' ||
    e2e_fail "Number Picking's question at $picking_start ms, over the chime ending at $chime2_end ms"
echo "Number Picking: chime $chime2_start to $chime2_end ms, $picking at $picking_start ms"

e2e_click "$tree" 7515 5452 # Back To Menu
e2e_wait_gone '^Picking Numbers!$'
e2e_raise "$menu"
# The pointer rests on a bar, whose name is said; EXIT while it is said ends
# the program in the middle of a phrase, cleanly.
xdotool mousemove --window "$menu" "$(px 4200)" "$(px 4920)"
sleep 0.8
e2e_click "$menu" 7515 7192 # EXIT
e2e_expect_exit 0
