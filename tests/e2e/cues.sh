# SPDX-License-Identifier: GPL-3.0-or-later
# The cues heard, many times over: the real program beside a private sound
# server, its null sink recorded while more than sixty cues play. Twenty
# menu-bar clicks open Number Matching and the ordering board in turn (a
# chime, then the startup cue after the slide); Number Picking takes ten
# apples (a dong each); the ordering board takes its ten numerals (a dong
# each) and reveals the right order (ten clicks). Every cue must be heard
# whole, without a hole in it, soon after the click that played it or in
# step with the timer that did; no phrase may begin while a cue sounds.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ -n "${PULSE_SERVER:-}" ] || e2e_fail "run beside a sound server (tests/faults/with_sound_server.sh)"
program_dir=$(dirname "$(readlink -f "$TALLOWBY")")
listen() { /usr/bin/python3 "$here/listen.py" "$@"; }
recording=$E2E_SHOTS/cues.raw
rm -f "$recording"
# At the cues' own rate, so that a click as short as the reveal's is heard
# sample for sample as it was written.
/usr/bin/python3 "$here/listen.py" record --rate=44100 "$recording" &
ear=$!
stop_ear() {
    [ -n "$ear" ] || return 0
    sleep 0.5 # the last of the sound reaches the recording
    kill -TERM "$ear"
    wait "$ear" || true
    ear=
}
trap stop_ear EXIT
for _ in $(seq 1 100); do
    [ -s "$recording" ] && break
    sleep 0.05
done
[ -s "$recording" ] || e2e_fail "nothing recorded from the sound server"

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
cue_drag() { # cue window, from x y, to x y (twips): the cue plays on release
    local w=$2 x1=$(px "$3") y1=$(px "$4") x2=$(px "$5") y2=$(px "$6") i
    xdotool mousemove --window "$w" "$x1" "$y1" mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$w" $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
        sleep 0.02
    done
    stamped "$1" xdotool mouseup 1
}
# Off every bar and button, where resting says nothing.
rest_aside() { xdotool mousemove --window "$1" 5 5; }

e2e_start
menu=$(e2e_window '^Tallowby - MATH - Numbers 1-10$')
rest_aside "$menu"
sleep 0.5
# Twenty bar clicks: Number Matching and the ordering board in turn, each
# closed once its startup cue is over and its first phrase has begun.
for round in $(seq 1 10); do
    cue_click Chime.wav "$menu" 4200 3120 # Number Matching
    expect startup.wav - -
    game=$(e2e_window '^Number Matching - Round 1$')
    sleep 1.6
    e2e_click "$game" 7515 7252 # Back To Menu
    e2e_wait_gone '^Number Matching'
    rest_aside "$menu"
    e2e_raise "$menu"
    cue_click Chime.wav "$menu" 4200 3720 # Numbers Out Of Order
    expect startup.wav - -
    board=$(e2e_window '^Putting Numbers 1-10 In Order$')
    sleep 1.6
    e2e_click "$board" 7515 7612 # Back To Menu
    e2e_wait_gone '^Putting Numbers'
    e2e_raise "$menu"
    rest_aside "$menu"
done

# Number Picking: its question heard out, then all ten apples into the box,
# each counted aloud before the next.
cue_click Chime.wav "$menu" 4200 4920
tree=$(e2e_window '^Picking Numbers!$')
sleep 2.8
apples=("5280 2520" "1800 1680" "4200 1080" "1680 2760" "4320 2640"
    "2760 1080" "6120 1440" "4560 1800" "6360 2520" "3360 2280")
for home in "${apples[@]}"; do
    read -r left top <<<"$home"
    x=$((left + 277)) y=$((top + 285))
    cue_drag dong.wav "$tree" "$x" "$y" $((x + 4000 - left)) $((y + 5700 - top))
    sleep 1.3
done
e2e_shot cues-picking
e2e_click "$tree" 7515 5452 # Back To Menu
e2e_wait_gone '^Picking Numbers!$'
e2e_raise "$menu"

# The ordering board: every numeral into its own slot, each named aloud
# after its dong, then Check My Answer and the reveal, a click every 250 ms.
cue_click Chime.wav "$menu" 4200 3720
expect startup.wav - -
board=$(e2e_window '^Putting Numbers 1-10 In Order$')
sleep 1.6
starts=(
    "5760 720 300 585" "5280 1320 405 600" "5520 2160 420 630" "6360 1320 480 615" "7200 1200 450 630"
    "6480 480 435 630" "4920 1920 480 615" "7800 1800 435 630" "7920 960 450 615" "6480 2160 825 615"
)
for n in $(seq 1 10); do
    read -r left top width height <<<"${starts[$((n - 1))]}"
    x=$((left + width / 2)) y=$((top + height / 2))
    cue_drag dong.wav "$board" "$x" "$y" $((x + 400 + 840 * (n - 1) - left)) $((y + 4000 - top))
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
e2e_click "$board" 7515 7612 # Back To Menu
e2e_wait_gone '^Putting Numbers'
stop_ear
e2e_raise "$menu"
e2e_click "$menu" 7515 7192 # EXIT
e2e_expect_exit 0

# What was heard: every cue with its score, its longest hole, what of its
# beginning is missing and its start on the clock of the stamps; the
# beginning of every phrase that may follow a cue (its first 300 ms, so that
# one cut short is found too). The questions of Number Picking all begin
# alike, so one of them finds them all.
cues=$(listen find --gaps --clock=realtime "$recording" "$program_dir"/{Chime,startup,dong,click}.wav)
phrases=$(listen find --rate=22050 --head=300 "$recording" "$program_dir"/voice/{menu-*,number-*}.wav \
    "$program_dir"/voice/{matching-instruction,ordering-instruction,put-apples-1,in-place-10}.wav)
echo "cues heard (name start_ms end_ms score hole_ms lead_ms clock_ms):"
echo "$cues"
echo "phrases heard (name start_ms end_ms score):"
echo "$phrases"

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
