# SPDX-License-Identifier: GPL-3.0-or-later
# The voice heard: the real program beside a private sound server, its null
# sink recorded while each activity that has a part of this play
# (tests/activities/*/voice.sh, a function voice_<window>) is opened from the
# menu by real clicks, in the menu's order. What was heard is matched against
# the cue and phrase files: each activity's chime, its startup cue after the
# chime when it plays one, then what its part listens for. At the end the
# program is left in the middle of a phrase.
program_dir=$(dirname "$(readlink -f "$TALLOWBY")")
e2e_parts voice
voiced=()
for line in "${E2E_ROWS[@]}"; do
    e2e_activity "$line"
    e2e_has_part voice && voiced+=("$line")
done
[ "${#voiced[@]}" -gt 0 ] || e2e_fail "no activity has a part of this play"
# Only once the ear hears does the program start.
e2e_start_listening "$E2E_SHOTS/voice.raw"

e2e_start
menu=$(e2e_window '^Tallowby - MATH - Numbers 1-10$')
for line in "${voiced[@]}"; do
    if [ -n "${game:-}" ]; then # the one before, left by its Back To Menu unless its part closed it
        e2e_click "$game" "$A_BACK_X" "$A_BACK_Y"
        e2e_wait_gone "$A_CAPTION_RE"
        e2e_raise "$menu"
    fi
    e2e_activity "$line"
    e2e_click "$menu" "$A_BAR_X" "$A_BAR_Y"
    game=$(e2e_window "$A_CAPTION_RE")
    "voice_$A_WINDOW" play
done
e2e_stop_listening

# Everything heard that sounds like one of our files, in order:
# "name start_ms end_ms score", times of the sounding part of each file.
# With --gaps: then the longest hole heard inside it and what of its start is missing.
heard=$(e2e_listen find --gaps "$E2E_SHOTS/voice.raw" "$program_dir"/{Chime,startup}.wav "$program_dir"/voice/*.wav)
echo "heard:"
echo "$heard"
# The first time NAME (an extended regular expression) is heard at or after
# FROM ms: "name start end".
first() { # name from
    awk -v n="^($1)\$" -v f="$2" '$1 ~ n && $2 >= f {print $1, $2, $3; exit}' <<<"$heard"
}
heard_as() { [ -n "$2" ] || e2e_fail "not heard: $1"; }
# The same, heard whole: nearly all of it, with no hole.
first_whole() { # name from
    awk -v n="^($1)\$" -v f="$2" '$1 ~ n && $2 >= f && $4 >= 0.9 && $5 == 0 {print $1, $2, $3; exit}' <<<"$heard"
}

# Each activity after the one before: its chime, its startup cue, then its part.
voice_heard_until=-1
for line in "${voiced[@]}"; do
    e2e_activity "$line"
    read -r _ chime_start chime_end <<<"$(first Chime.wav "$((${voice_heard_until%.*} + 1))")"
    heard_as "the menu's chime for $A_TITLE" "${chime_start:-}"
    startup_start='' startup_end=''
    if [[ ",$A_CUES," == *,startup.wav,* ]]; then
        read -r _ startup_start startup_end <<<"$(first startup.wav "$chime_start")"
        heard_as "$A_TITLE's startup cue after the chime" "${startup_start:-}"
    fi
    "voice_$A_WINDOW" check
done

if [ -n "${game:-}" ]; then
    e2e_click "$game" "$A_BACK_X" "$A_BACK_Y" # Back To Menu
    e2e_wait_gone "$A_CAPTION_RE"
fi
e2e_raise "$menu"
# The pointer rests on a bar, whose name is said; EXIT while it is said ends
# the program in the middle of a phrase, cleanly.
xdotool mousemove --window "$menu" "$(px "$A_BAR_X")" "$(px "$A_BAR_Y")"
sleep 0.8
e2e_click "$menu" 7515 7192 # EXIT
e2e_expect_exit 0
