#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program against the floor, measured from outside in one run on
# one virtual display: launch to fully painted, resident memory, idle cost,
# the menu's slide (quiet and with two busy processes), Play Again and
# Start Over, and the size on disk. Every time is also given as a ratio to
# the floor measured in the same run, since absolute times drift with the
# machine's load.
#
#   bench/measure.sh [--quick] [--full-screen | --voice [--rounds N]] [BUILD_DIR]
#                               (BUILD_DIR: build/ by default, configured
#                                with -DTALLOWBY_BENCH=ON)
#
# --quick runs every step once, briefly, to show that the script still works.
# --full-screen measures instead the game started with --full-screen on a
# screen of FULL_SCREEN (3840x2160 by default): the menu's slide, and F11
# from the key to the new picture complete, both ways.
# --voice measures the voice beside a PulseAudio server (a private one of
# its own unless PULSE_SERVER names one), listening at its null sink: from
# speak() to the phrase's first sound, from the end of the cue a phrase waits
# for and from a click on the loudspeaker to the phrase's first sound in the
# real program, the memory after every activity played with its phrases
# (10 rounds, or N), and the size installed with the phrases.
set -euo pipefail

if [ "${1:-}" != --inside ]; then
    quick=0 full=0 voice=0
    [ "${1:-}" = --quick ] && { quick=1; shift; }
    [ "${1:-}" = --full-screen ] && { full=1; shift; }
    [ "${1:-}" = --voice ] && { voice=1; shift; }
    rounds=
    [ "${1:-}" = --rounds ] && { rounds=$2; shift 2; }
    build=$(realpath "${1:-build}")
    screen=1280x1024
    [ "$full" = 1 ] && screen=${FULL_SCREEN:-3840x2160}
    server=()
    [ "$voice" = 1 ] && [ -z "${PULSE_SERVER:-}" ] &&
        server=(bash "$(dirname "$0")/../tests/faults/with_sound_server.sh")
    exec "${server[@]}" xvfb-run -a -s "-screen 0 ${screen}x24" bash "$0" --inside "$quick" "$build" "$full" \
        "$screen" "$voice" "$rounds"
fi
quick=$2 build=$3 full=${4:-0} screen=${5:-1280x1024} voice=${6:-0} rounds=${7:-}
game=$build/tallowby floor=$build/bench/tallowby_floor probe=$build/bench/screen_probe
for f in "$game" "$floor" "$probe"; do [ -x "$f" ] || { echo "missing $f: build with -DTALLOWBY_BENCH=ON" >&2; exit 2; }; done
if [ "$quick" = 1 ]; then runs=1 cycles=2 idle=1; else runs=10 cycles=20 idle=10; fi
[ -n "$rounds" ] && runs=$rounds
# Nothing may open a real browser, and a run must not wait for a sound server.
# shellcheck source=../tests/fakes/opener.sh
source "$(dirname "$0")/../tests/fakes/opener.sh"
export QT_QPA_PLATFORM=xcb

MENU="Tallowby - MATH"
# The activities, one line each in the menu's order, as the build wrote them
# from the registry (tests/tools/activity_table.cpp).
table=$build/activities.tsv
[ -s "$table" ] || { echo "missing $table: build with the tests" >&2; exit 2; }
mapfile -t ROWS < <(tail -n +2 "$table")
# One line of the table: A_CAPTION (its window's title), A_BAR, A_BACK and
# A_SPEAKER ("x y" in window pixels, the middle of each), A_CUES, A_FIRST_PHRASE.
activity() { # line
    local bar_left bar_top bar_width bar_height back_x back_y speaker_x speaker_y
    IFS=$'\t' read -r _ A_WINDOW A_CAPTION _ _ _ bar_left bar_top bar_width bar_height back_x back_y \
        speaker_x speaker_y A_CUES A_FIRST_PHRASE _ <<<"$1"
    A_BAR="$(((bar_left + bar_width / 2) / 15)) $(((bar_top + bar_height / 2) / 15))"
    A_BACK="$(pixel "$back_x") $(pixel "$back_y")"
    A_SPEAKER=-
    [ "$speaker_x" = - ] || A_SPEAKER="$(pixel "$speaker_x") $(pixel "$speaker_y")"
}
pixel() { awk -v t="$1" 'BEGIN {printf "%d", t / 15}'; }

median() { sort -n | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else printf "%.1f\n", (a[NR/2]+a[NR/2+1])/2}'; }
field() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p"; } # key=value out of a probe line
kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
# Context switches of every thread, and CPU time in clock ticks.
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
cputicks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

PID=
stop() {
    [ -n "$PID" ] || return 0
    kill "$PID" 2>/dev/null || true
    while kill -0 "$PID" 2>/dev/null; do sleep 0.05; done
    PID=
}
trap stop EXIT
# Starts a program, waits for its settled window; sets PID and SETTLED.
launch() { # title program [arguments]
    local out
    out=$("$probe" launch "$1" "${@:2}")
    PID=$(field pid <<<"$out") SETTLED=$(field settled_ms <<<"$out") CPU=$(field cpu_ms <<<"$out")
}
window() { # the id of the visible window titled $1, waiting up to 10 s
    local id
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    echo "no window titled $1" >&2
    exit 1
}
gone() {
    for _ in $(seq 1 200); do
        xdotool search --onlyvisible --name "^$1" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    echo "window $1 is still there" >&2
    exit 1
}
click() { xdotool mousemove --window "$1" $2 click 1; } # window "x y"

echo "load at start: $(load)"

# -- Full screen: the slide and F11, on a screen of $screen ------------------------
if [ "$full" = 1 ]; then
    sw=${screen%x*} sh=${screen#*x}
    # A menu pixel where it is drawn full screen: the 589 x 505 menu at the
    # largest scale that fits, centred.
    scaled() { # x y
        awk -v x="$1" -v y="$2" -v w="$sw" -v h="$sh" 'BEGIN {
            s = w / 589 < h / 505 ? w / 589 : h / 505
            ox = int((w - 589 * s) / 2 + 0.5); oy = int((h - 505 * s) / 2 + 0.5)
            printf "%d %d", ox + x * s, oy + y * s }'
    }
    launch "$MENU" "$game" --full-screen
    echo "launch full screen to fully painted: $SETTLED ms (CPU $CPU ms)"
    activity "${ROWS[0]}" # the top bar's
    # shellcheck disable=SC2086 # "x y"
    read -r bx by <<<"$(scaled $A_BAR)"
    gaps=() totals=() frames=()
    for _ in $(seq 1 "$runs"); do
        out=$("$probe" slide "$MENU" "$bx" "$by" "$by" "$A_CAPTION")
        frames+=("$(field frames <<<"$out")") gaps+=("$(field max_gap_ms <<<"$out")")
        totals+=("$(field settled_ms <<<"$out")")
        "$probe" close "$A_CAPTION"
    done
    echo "slide full screen (load $(load)): click to $A_CAPTION painted ${totals[*]} ms;" \
        "bar frames seen ${frames[*]}; longest gap between frames ${gaps[*]} ms" \
        "(target: 71 ticks, 1.0 to 1.2 s, no gap over 25 ms)"
    off=() on=()
    for _ in $(seq 1 "$runs"); do
        off+=("$("$probe" key "$MENU" F11 | field settled_ms)")
        on+=("$("$probe" key "$MENU" F11 | field settled_ms)")
    done
    echo "F11, key to the new picture complete: to windowed ${off[*]} ms; to full screen ${on[*]} ms" \
        "(target <= 100 ms)"
    stop
    echo "load at end: $(load)"
    exit 0
fi

# -- The voice, beside a sound server: latency, memory, size --------------------
if [ "$voice" = 1 ]; then
    listen() { /usr/bin/python3 "$(dirname "$0")/../tests/e2e/listen.py" "$@"; }
    vprobe=$build/bench/voice_probe
    [ -x "$vprobe" ] || { echo "missing $vprobe: build with -DTALLOWBY_BENCH=ON" >&2; exit 2; }
    heard=$(mktemp -d)
    EAR=
    ear_on() { # recording name
        rm -f "$heard/$1.raw"
        /usr/bin/python3 "$(dirname "$0")/../tests/e2e/listen.py" record "$heard/$1.raw" &
        EAR=$!
        for _ in $(seq 1 100); do [ -s "$heard/$1.raw" ] && return 0; sleep 0.05; done
        echo "nothing recorded from the sound server" >&2
        exit 1
    }
    ear_off() { sleep 0.5; kill -TERM "$EAR"; wait "$EAR" || true; EAR=; }
    trap 'stop; [ -n "$EAR" ] && kill "$EAR"; rm -rf "$heard"' EXIT
    summary() { # numbers, one a line: "median M ms, worst W ms, of N"
        sort -n | awk '{a[NR]=$1} END {m = NR % 2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2;
            printf "median %.1f ms, worst %.1f ms, of %d", m, a[NR], NR}'
    }
    phrases=$build/voice

    # The platform alone: speak() to the first sound of the phrase at the sink.
    ear_on probe
    QT_QPA_PLATFORM=offscreen "$vprobe" "$((runs + 1))" 2000 "$phrases/matching-find-5.wav" >"$heard/probe.out"
    ear_off
    sed -n 's/^speak_ns=//p' "$heard/probe.out" >"$heard/probe.stamps"
    listen latency "$heard/probe.raw" "$heard/probe.stamps" "$phrases/matching-find-5.wav" >"$heard/probe.lat"
    echo "speak() to the phrase's first sound at the sink, the platform alone (matching-find-5.wav, its speech" \
        "starting 40 ms into the file): first phrase of the run $(head -n 1 "$heard/probe.lat" | cut -d' ' -f1) ms;" \
        "then $(tail -n +2 "$heard/probe.lat" | cut -d' ' -f1 | summary) (target <= 150 ms)"
    echo "  runs: $(cut -d' ' -f1 "$heard/probe.lat" | tr '\n' ' ')"
    echo "  reading and joining the phrase once more: $(sed -n 's/^read_join_us=//p' "$heard/probe.out") us"

    # The real program: each activity opened from the menu, its phrase heard
    # out, then its loudspeaker clicked and that phrase heard out.
    launch Floor "$floor"; floor_kb=$(kb "$PID" VmRSS); stop
    ear_on game
    launch "$MENU" "$game"
    menu=$(window "$MENU")
    : >"$heard/clicks"
    for c in $(seq 1 "$runs"); do
        for line in "${ROWS[@]}"; do
            activity "$line"
            [ "$A_SPEAKER" != - ] || continue
            click "$menu" "$A_BAR"
            window "$A_CAPTION" >/dev/null
            sleep 6.5 # the startup cue and the longest first phrase
            # shellcheck disable=SC2086 # "x y"
            "$probe" click "$A_CAPTION" $A_SPEAKER | sed -n 's/.*click_ns=\([0-9]*\).*/\1/p' >>"$heard/clicks"
            sleep 4.5
            "$probe" close "$A_CAPTION"
        done
        [ "$c" = 1 ] && after_one=$(kb "$PID" VmRSS)
    done
    after_all=$(kb "$PID" VmRSS)
    stop
    ear_off
    # Every phrase the loudspeakers say starts with one of these: each
    # activity's first phrase, or any of its kind when it has a number or a
    # word of its own at the end (picking-put-apples-1 .. 10).
    firsts=() waiting=()
    for line in "${ROWS[@]}"; do
        activity "$line"
        [ "$A_FIRST_PHRASE" != - ] || continue
        kind=${A_FIRST_PHRASE%.wav}
        [[ $kind == *-instruction ]] || kind="${kind%-*}-*"
        # shellcheck disable=SC2206 # the files of that kind, by glob
        firsts+=("$phrases"/$kind.wav)
        [[ ",$A_CUES," == *,startup.wav,* ]] && waiting+=("$phrases/$A_FIRST_PHRASE")
    done
    listen latency "$heard/game.raw" "$heard/clicks" "${firsts[@]}" >"$heard/clicks.lat"
    echo "click on an activity's loudspeaker to its phrase's first sound (real program, X click to the sink):" \
        "$(grep -v '^-' "$heard/clicks.lat" | cut -d' ' -f1 | summary); not heard: $(grep -c '^-' "$heard/clicks.lat" || true)" \
        "(target <= 150 ms)"
    echo "  runs: $(cut -d' ' -f1 "$heard/clicks.lat" | tr '\n' ' ')"
    # The first phrase of an activity whose way in plays the startup cue
    # waits for the cue; a negative gap is a phrase heard over the cue.
    listen find "$heard/game.raw" "$build/startup.wav" "${waiting[@]}" >"$heard/game.found"
    awk '$1 == "startup.wav" {end = $3; next}
         end != "" {if ($2 - end < 2000) print $2 - end; end = ""}' "$heard/game.found" >"$heard/cue.gaps"
    echo "end of the startup cue's sound to the phrase's first sound (real program, the ${#waiting[@]} activities" \
        "with a startup cue, at the sink): first of the run $(head -n 1 "$heard/cue.gaps") ms;" \
        "$(summary <"$heard/cue.gaps") (target <= 150 ms); startup cue heard $(grep -c '^startup' "$heard/game.found")" \
        "times of $((runs * ${#waiting[@]})); phrases heard over it (started late): $(grep -c '^-' "$heard/cue.gaps" || true)"
    echo "  runs: $(tr '\n' ' ' <"$heard/cue.gaps")"
    echo "resident memory after every activity played with its phrases: $(mb "$after_one") MB," \
        "floor + $(mb $((after_one - floor_kb))) MB (target <= floor + 20 MB);" \
        "after $runs rounds $(mb "$after_all") MB, growth $((after_all - after_one)) kB"

    # Installed as a package installs it: stripped, with the cues and the phrases.
    root=$(mktemp -d)
    DESTDIR=$root cmake --install "$build" --strip --prefix /usr >/dev/null
    folder=$(dirname "$(find "$root" -type f -name tallowby | head -n 1)")
    echo "installed (stripped): program $(($(stat -c %s "$folder/tallowby") / 1024)) kB, six cues" \
        "$(($(cat "$folder"/*.wav | wc -c) / 1024)) kB, $(ls "$folder/voice" | wc -l) phrases" \
        "$(($(cat "$folder"/voice/*.wav | wc -c) / 1024)) kB; the folder $(($(du -sb "$folder" | cut -f1) / 1024)) kB" \
        "(target <= 10240 kB)"
    rm -rf "$root"
    echo "load at end: $(load)"
    exit 0
fi

# -- Launch to fully painted, and memory with the first window shown --------
declare -a t_floor t_game c_floor c_game m_floor m_game
launch Floor "$floor"; stop # warm caches
launch "$MENU" "$game"; stop
for i in $(seq 1 "$runs"); do
    launch Floor "$floor"; t_floor+=("$SETTLED") c_floor+=("$CPU") m_floor+=("$(kb "$PID" VmRSS)"); stop
    launch "$MENU" "$game"; t_game+=("$SETTLED") c_game+=("$CPU") m_game+=("$(kb "$PID" VmRSS)"); stop
done
floor_ms=$(printf '%s\n' "${t_floor[@]}" | median) game_ms=$(printf '%s\n' "${t_game[@]}" | median)
floor_cpu=$(printf '%s\n' "${c_floor[@]}" | median) game_cpu=$(printf '%s\n' "${c_game[@]}" | median)
floor_kb=$(printf '%s\n' "${m_floor[@]}" | median | cut -d. -f1)
game_kb=$(printf '%s\n' "${m_game[@]}" | median | cut -d. -f1)
echo "launch to fully painted (median of $runs): game ${game_ms} ms, floor ${floor_ms} ms," \
    "ratio $(ratio "$game_ms" "$floor_ms") (target <= 1.2)"
echo "  game runs: ${t_game[*]}"
echo "  floor runs: ${t_floor[*]}"
echo "  CPU time by then (steadier under load): game ${game_cpu} ms, floor ${floor_cpu} ms," \
    "ratio $(ratio "$game_cpu" "$floor_cpu")"
echo "resident memory, first window shown: game $(mb "$game_kb") MB, floor $(mb "$floor_kb") MB," \
    "ratio $(ratio "$game_kb" "$floor_kb") (target <= 1.2)"

# -- Idle on the first window ---------------------------------------------------
idle_line() { # title program
    launch "$1" "$2"
    local s0 c0
    s0=$(switches "$PID") c0=$(cputicks "$PID")
    sleep "$idle"
    echo "$(($(switches "$PID") - s0)) context switches, $(($(cputicks "$PID") - c0)) CPU ticks"
    stop
}
echo "idle ${idle} s: game $(idle_line "$MENU" "$game"); floor $(idle_line Floor "$floor") (target: none)"

# -- Every activity opened and closed, again and again --------------------------
launch "$MENU" "$game"
menu=$(window "$MENU")
for c in $(seq 1 "$cycles"); do
    for line in "${ROWS[@]}"; do
        activity "$line"
        click "$menu" "$A_BAR"
        window "$A_CAPTION" >/dev/null
        "$probe" close "$A_CAPTION" # the close box: every window has one
    done
    sleep 0.3
    [ "$c" = 1 ] && after_one=$(kb "$PID" VmRSS)
done
after_all=$(kb "$PID" VmRSS)
echo "resident memory after every activity once: $(mb "$after_one") MB," \
    "floor + $(mb $((after_one - floor_kb))) MB (target <= floor + 15 MB)"
echo "  after $cycles cycles: $(mb "$after_all") MB, growth $((after_all - after_one)) kB (target <= 1 MB)"

# -- The menu's slide, quiet and with two busy processes -------------------------
activity "${ROWS[0]}" # the top bar's
slides() { # label
    local gaps=() totals=() frames=() shows=() out x y
    read -r x y <<<"$A_BAR"
    for _ in $(seq 1 "$runs"); do
        out=$("$probe" slide "$MENU" "$x" "$y" "$y" "$A_CAPTION")
        frames+=("$(field frames <<<"$out")") gaps+=("$(field max_gap_ms <<<"$out")")
        totals+=("$(field settled_ms <<<"$out")")
        shows+=("$(awk -v a="$(field last_ms <<<"$out")" -v b="$(field settled_ms <<<"$out")" 'BEGIN {print b - a}')")
        click "$(window "$A_CAPTION")" "$A_BACK"
        gone "$A_CAPTION"
    done
    echo "slide, $1 (load $(load)): click to $A_CAPTION painted ${totals[*]} ms;" \
        "bar frames seen ${frames[*]}; longest gap between frames ${gaps[*]} ms" \
        "(target: 71 ticks, 1.0 to 1.2 s, no gap over 25 ms)"
    echo "  from the bar's last frame to $A_CAPTION painted (its Show, and at most one tick before): ${shows[*]} ms"
}
slides quiet
busy=()
for _ in 1 2; do (while :; do :; done) & busy+=($!); done
slides "two busy processes"
kill "${busy[@]}"

# -- Play Again, Start Over and the like, from the click to repainted ----------------
# Each activity's own part (tests/activities/*/measure.sh, a function
# measure_<window> printing its runs, and measure_<window>_name).
for part in "$(dirname "$0")"/../tests/activities/*/measure.sh; do
    # shellcheck source=/dev/null
    source "$part"
done
for line in "${ROWS[@]}"; do
    activity "$line"
    declare -F "measure_$A_WINDOW" >/dev/null || continue
    name_of="measure_${A_WINDOW}_name"
    game_window=$(click "$menu" "$A_BAR"; window "$A_CAPTION")
    mapfile -t times < <("measure_$A_WINDOW" "$game_window")
    click "$(window "$A_CAPTION")" "$A_BACK"; gone "$A_CAPTION"
    m=$(printf '%s\n' "${times[@]}" | median)
    echo "${!name_of}, click to repainted (median of $runs): $m ms, $(ratio "$m" "$floor_ms") of the floor's launch" \
        "(target <= 15 ms); runs ${times[*]}"
done
stop

# -- On disk ----------------------------------------------------------------------------
cue_files=$(awk -F'\t' '!/^#/ && NF {print $2}' "$(dirname "$0")/../assets/catalogue/cues.tsv")
# shellcheck disable=SC2086 # one word a file
cues=$(cd "$(dirname "$game")" && du -cb $cue_files | tail -n 1 | cut -f1)
stripped=$(mktemp)
strip -o "$stripped" "$game"
echo "program file plus the six cues: $((($(stat -c %s "$game") + cues) / 1024)) kB as built," \
    "$((($(stat -c %s "$stripped") + cues) / 1024)) kB stripped as installed with --strip (target <= 10240 kB)"
rm -f "$stripped"
echo "load at end: $(load)"
