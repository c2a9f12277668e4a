# SPDX-License-Identifier: GPL-3.0-or-later
# The cues heard, many times over: the real program beside a private sound
# server, its null sink recorded while more than sixty cues play. Twenty
# menu-bar clicks open, in turn, the activities whose way in plays the
# startup cue (a chime, then the startup cue after the slide); then each
# activity that has a part of this play (tests/activities/*/cues.sh, a
# function cues_<window>) is opened and played there: apples or numerals
# carried (a dong each), a reveal (a click each). Every cue must be heard
# whole, without a hole in it, soon after the click that played it or in
# step with the timer that did; no phrase may begin while a cue sounds.
program_dir=$(dirname "$(readlink -f "$TALLOWBY")")
# At the cues' own rate, so that a click as short as the reveal's is heard
# sample for sample as it was written.
recording=$E2E_SHOTS/cues.raw
e2e_start_listening "$recording" --rate=44100

# Every cue the program should play, in order: "file before_ms after_ms",
# stamps taken (CLOCK_REALTIME, which bash reads without a fork) just
# before and just after the click or release that plays it, whose X event
# lies between them; "- -" for a cue its timer plays.
expected=$E2E_SHOTS/cues.expected
: >"$expected"
now_ms() { local t=${EPOCHREALTIME/./}; echo "${t:0:-3}.${t: -3}"; }
expect() { echo "$*" >>"$expected"; }
stamped() { # cue command...: runs the command between two stamps
    local before
    before=$(now_ms)
    "${@:2}"
    expect "$1" "$before" "$(now_ms)"
}
# A click whose cue is stamped: a click is a press and a release, and the
# release plays the cue, so only the release goes between the stamps.
cue_click() { # cue window x y (twips)
    xdotool mousemove --window "$2" "$(px "$3")" "$(px "$4")" mousedown 1
    sleep 0.05
    stamped "$1" xdotool mouseup 1
}
cue_drag() { # cue window, from x y, to x y (twips), [seconds held there]: the cue plays on release
    local w=$2 x1=$(px "$3") y1=$(px "$4") x2=$(px "$5") y2=$(px "$6") i
    xdotool mousemove --window "$w" "$x1" "$y1" mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$w" $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
        sleep 0.02
    done
    [ -z "${7:-}" ] || sleep "$7"
    stamped "$1" xdotool mouseup 1
}
# Off every bar and button, where resting says nothing.
rest_aside() { xdotool mousemove --window "$1" 5 5; }

# The phrases that may follow a cue, besides the menu's and the numbers':
# the first of each activity opened by the bar clicks, and those the parts name.
cue_phrases=()
e2e_parts cues
check_ms=0 check_after_ms=0
startups=()
for line in "${E2E_ROWS[@]}"; do
    e2e_activity "$line"
    [[ ",$A_CUES," == *,startup.wav,* ]] || continue
    startups+=("$line")
    [ "$A_FIRST_PHRASE" = - ] || cue_phrases+=("$A_FIRST_PHRASE")
done
[ "${#startups[@]}" -gt 0 ] || e2e_fail "no activity plays the startup cue on its way in"
# Opened by its bar, with the chime stamped and the startup cue after it.
open_from_menu() {
    cue_click Chime.wav "$menu" "$A_BAR_X" "$A_BAR_Y"
    [[ ",$A_CUES," == *,startup.wav,* ]] && expect startup.wav - -
    game=$(e2e_window "$A_CAPTION_RE")
}
back_to_menu() {
    e2e_click "$game" "$A_BACK_X" "$A_BACK_Y"
    e2e_wait_gone "$A_CAPTION_RE"
}

e2e_start
menu=$(e2e_window '^Tallowby - MATH - Numbers 1-10$')
rest_aside "$menu"
sleep 0.5
# Twenty bar clicks, the activities with a startup cue in turn, each closed
# once its startup cue is over and its first phrase has begun. Before every
# fourth the pointer rests on the bar until its name is being said: the
# click's chime cuts the name, which must not be said again.
for click in $(seq 1 20); do
    e2e_activity "${startups[$(((click - 1) % ${#startups[@]}))]}"
    if ((click % 4 == 0)); then
        xdotool mousemove --window "$menu" "$(px "$A_BAR_X")" "$(px "$A_BAR_Y")"
        sleep 0.7
    fi
    open_from_menu
    sleep 1.6
    back_to_menu
    rest_aside "$menu"
    e2e_raise "$menu"
    rest_aside "$menu"
done

played=0
for line in "${E2E_ROWS[@]}"; do
    e2e_activity "$line"
    e2e_has_part cues || continue
    open_from_menu
    "cues_$A_WINDOW" "$game"
    back_to_menu
    e2e_raise "$menu"
    played=$((played + 1))
done
[ "$played" -gt 0 ] || e2e_fail "no activity has a part of this play"
e2e_stop_listening
e2e_click "$menu" 7515 7192 # EXIT
e2e_expect_exit 0

# What was heard: every cue with its score, its longest hole, what of its
# beginning is missing and its start on the clock of the stamps; the
# beginning of every phrase that may follow a cue (its first 300 ms, so that
# one cut short is found too).
cues=$(e2e_listen find --gaps --clock=realtime "$recording" "$program_dir"/{Chime,startup,dong,click}.wav)
phrases=$(e2e_listen find --rate=22050 --head=300 "$recording" "$program_dir"/voice/{menu-*,number-*}.wav \
    "${cue_phrases[@]/#/$program_dir/voice/}")
echo "cues heard (name start_ms end_ms score hole_ms lead_ms clock_ms):"
echo "$cues"
# The same phrases heard whole: a beginning with no whole phrase there was cut.
whole=$(e2e_listen find --rate=22050 --gaps "$recording" "$program_dir"/voice/{menu-*,number-*}.wav \
    "${cue_phrases[@]/#/$program_dir/voice/}")
echo "phrases heard (name start_ms end_ms score):"
echo "$phrases"
echo "phrases heard whole (name start_ms end_ms score hole_ms lead_ms):"
echo "$whole"

# Each cue played, matched in order with the next one heard of its name: a
# stamped cue no earlier than its click, a timed one after the cue before
# it; the reveal's clicks in step with the Check click's 250 ms timer.
# Whole: a score of 0.9 at least and no hole. Its first few ms may be
# missing: the sound server starts mixing a new stream into a sink already
# running a moment after its first samples, paplay's as well as ours.
# In time: at most 60 ms from the click; the click lies between its two
# stamps, so "late" counts from the later one, and the figure printed
# from the earlier one is an upper bound. On a machine with more work
# than cores (other people's builds) the program and the sound server wait
# their turn, and a cue up to 250 ms late is told, not failed.
load=$(cut -d' ' -f1 /proc/loadavg)
late_ms=$(awk -v l="$load" -v c="$(nproc)" 'BEGIN {print (l > c ? 250 : 60)}')
echo "load average $load on $(nproc) cores: a cue fails at more than $late_ms ms after its click"
report=$(awk -v check="$check_ms" -v check_after="$check_after_ms" -v limit="$late_ms" '
    FNR == 1 { file++ }
    file == 1 { name[++n] = $1; before[n] = $2; after[n] = $3; next }
    { hname[++h] = $1; hstart[h] = $2; hend[h] = $3; score[h] = $4; hole[h] = $5; lead[h] = $6; clock[h] = $7 }
    END {
        at = 0; ticks = 0; bad = 0
        for (i = 1; i <= n; i++) {
            if (name[i] == "click.wav") { ticks++; before[i] = check + 250 * ticks; after[i] = check_after + 250 * ticks }
            j = at + 1
            while (j <= h && (hname[j] != name[i] || (before[i] != "-" && clock[j] < before[i] - 5))) j++
            if (j > h) { printf "FAULT cue %d, %s: not heard\n", i, name[i]; bad++; continue }
            status = "ok"
            if (score[j] < 0.9) status = "FAULT not whole"
            else if (hole[j] > 0) status = "FAULT a hole"
            else if (lead[j] > 10) status = "FAULT its beginning missing"
            else if (before[i] != "-" && (clock[j] - after[i] > limit || clock[j] - before[i] < -60))
                status = "FAULT late"
            else if (before[i] != "-" && clock[j] - after[i] > 60)
                status = "late under load"
            else if (name[i] == "startup.wav" && (hstart[j] < hend[at] || hstart[j] > hstart[at] + 3000))
                status = "FAULT not after its chime"
            if (status ~ /^FAULT/) bad++
            printf "%s cue %d, %s: heard %.1f to %.1f ms, score %.2f, hole %.1f ms, %.1f ms missing at its start",
                status, i, name[i], hstart[j], hend[j], score[j], hole[j], lead[j]
            if (before[i] != "-") printf ", %.1f to %.1f ms after its click", clock[j] - after[i], clock[j] - before[i]
            printf "\n"
            at = j
        }
        printf "%d cues played, %d heard whole and in time\n", n, n - bad
    }' "$expected" - <<<"$cues")
echo "$report"
[ "$(wc -l <"$expected")" -ge 60 ] || e2e_fail "only $(wc -l <"$expected") cues played"
if grep '^FAULT' <<<"$report"; then e2e_fail "cues heard late, cut or with holes (above)"; fi

# No phrase begins while a cue sounds: at most 20 ms before its sound ends.
over=$(awk '
    FNR == 1 { file++ }
    file == 1 { s[++n] = $2; e[n] = $3; c[n] = $1; next }
    { for (i = 1; i <= n; i++) if ($2 >= s[i] && $2 < e[i] - 20)
          printf "%s begins at %.1f ms, over %s sounding from %.1f to %.1f ms\n", $1, $2, c[i], s[i], e[i] }
    ' <(echo "$cues") - <<<"$phrases")
[ -z "$over" ] || e2e_fail "phrases over cues:"$'\n'"$over"
echo "phrases begun: $(wc -l <<<"$phrases") heard, none over a cue"

# Nothing said twice: a phrase heard out is not begun again at once (a cue in
# the silence after its words does not count as cutting it), and a phrase
# cut once and said again after the cue is not cut again. The same phrase
# begun anew seconds later is a new saying (the next opening of a window).
twice=$(awk '
    FNR == 1 { file++ }
    file == 1 { if ($4 >= 0.9 && $5 == 0) { wn[++w] = $1; ws[w] = $2; we[w] = $3 }; next }
    {
        name[++n] = $1; start[n] = $2; whole[n] = 0
        for (i = 1; i <= w; i++)
            if (wn[i] == $1 && ws[i] - $2 < 40 && $2 - ws[i] < 40) { whole[n] = 1; end[n] = we[i] }
    }
    END {
        for (i = 2; i <= n; i++) {
            if (name[i] != name[i - 1]) continue
            if (whole[i - 1] && start[i] - end[i - 1] < 1500)
                printf "%s said twice in a row: heard out at %.1f ms, begun again at %.1f ms\n", name[i], end[i - 1], start[i]
            if (!whole[i - 1] && !whole[i] && start[i] - start[i - 1] < 2000)
                printf "%s cut twice in a row: begun at %.1f and at %.1f ms\n", name[i], start[i - 1], start[i]
        }
    }' <(echo "$whole") - <<<"$phrases")
[ -z "$twice" ] || e2e_fail "phrases said twice:"$'\n'"$twice"
echo "no phrase said twice in a row or cut twice"
