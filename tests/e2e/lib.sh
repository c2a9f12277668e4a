# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for end-to-end scripts: start the real program, find its windows by
# title, click and drag in twips relative to a window's client area, take
# screenshots. Sourced by run.sh inside Xvfb; the program is "$2" there.
set -euo pipefail

TALLOWBY=${2:?path to the tallowby program}
E2E_SHOTS=${E2E_SHOTS:-${TMPDIR:-/tmp}/tallowby-e2e}
mkdir -p "$E2E_SHOTS"
# Nothing may open a real browser during a test: a stand-in records the
# addresses the game hands over in TALLOWBY_OPENED.
# shellcheck source=../fakes/opener.sh
source "$(dirname "${BASH_SOURCE[0]}")/../fakes/opener.sh"
export TALLOWBY_OPENED=$E2E_SHOTS/opened-$$
: >"$TALLOWBY_OPENED"
E2E_PID='' E2E_WM='' E2E_EAR=''
# Whatever a play started beside the program ends with it.
e2e_cleanup() {
    e2e_stop_listening
    [ -z "$E2E_WM" ] || kill "$E2E_WM" 2>/dev/null || true
}
trap e2e_cleanup EXIT
# The activities, one line each in the menu's order, as the build wrote them
# from the registry (tests/tools/activity_table.cpp): the scripts read them
# here instead of typing titles, captions and places.
E2E_ACTIVITIES=${TALLOWBY_ACTIVITIES:-$(dirname "$(readlink -f "$TALLOWBY")")/activities.tsv}
# The activities' own test folders, where a play's part for one activity lives.
E2E_ACTIVITY_TESTS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../activities" && pwd)

e2e_fail() {
    echo "FAIL: $*" >&2
    e2e_shot failure || true
    [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null || true
    exit 1
}

e2e_start() {
    "$TALLOWBY" &
    E2E_PID=$!
}

# Runs the command every STEP seconds until it succeeds, TRIES times at most;
# fails when it never did.
e2e_wait_for() { # tries step command...
    local tries=$1 step=$2 _
    shift 2
    for _ in $(seq 1 "$tries"); do
        "$@" && return 0
        sleep "$step"
    done
    "$@"
}

# A real window manager for the rest of the play, gone with it.
e2e_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    E2E_WM=$!
    e2e_wait_for 50 0.1 eval 'wmctrl -m >/dev/null 2>&1' || e2e_fail "the window manager did not start"
}

# The activities' lines, without the header; also in E2E_ROWS, read once
# (empty where there is no table, as beside an installed program).
E2E_ROWS=()
[ -s "$E2E_ACTIVITIES" ] && mapfile -t E2E_ROWS < <(tail -n +2 "$E2E_ACTIVITIES")
e2e_need_activities() {
    [ "${#E2E_ROWS[@]}" -gt 0 ] || e2e_fail "no table of the activities at $E2E_ACTIVITIES (build the tests)"
}
e2e_activities() {
    e2e_need_activities
    printf '%s\n' "${E2E_ROWS[@]}"
}
# One line of the table into variables: A_TITLE, A_WINDOW, A_CAPTION (and
# A_CAPTION_RE, as a title to find), A_SIZE ("W H" in pixels), A_BAR and the
# middle of its bar on the menu A_BAR_X A_BAR_Y, A_BAR_LEFT and A_BAR_TOP,
# A_BACK_X A_BACK_Y (its Back To Menu), A_SPEAKER_X A_SPEAKER_Y, A_CUES (the
# cues played on the way in, comma-separated), A_FIRST_PHRASE (the first file
# it says), A_NAME_PHRASE. Twips throughout, of the window the widget is in.
e2e_activity() { # line
    local width height bar_width bar_height
    [ -n "$1" ] || e2e_fail "no line of the activities' table"
    IFS=$'\t' read -r A_TITLE A_WINDOW A_CAPTION width height A_BAR A_BAR_LEFT A_BAR_TOP bar_width bar_height \
        A_BACK_X A_BACK_Y A_SPEAKER_X A_SPEAKER_Y A_CUES A_FIRST_PHRASE A_NAME_PHRASE <<<"$1"
    A_SIZE="$width $height"
    A_BAR_X=$((A_BAR_LEFT + bar_width / 2)) A_BAR_Y=$((A_BAR_TOP + bar_height / 2))
    A_CAPTION_RE="^$(e2e_regex "$A_CAPTION")\$"
}
# The line of the activity whose window is named so.
e2e_activity_of() { # window
    local line
    line=$(e2e_activities | awk -F'\t' -v w="$1" '$2 == w')
    [ -n "$line" ] || e2e_fail "no activity with the window $1"
    e2e_activity "$line"
}
# A text as a regular expression that matches it alone.
e2e_regex() { sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1"; }
# Sources the part of a play that each activity keeps in its own test folder
# (tests/activities/*/PART.sh), which defines functions named PART_<window>.
e2e_parts() { # part
    local part
    e2e_need_activities
    for part in "$E2E_ACTIVITY_TESTS"/*/"$1".sh; do
        [ -e "$part" ] || continue
        # shellcheck source=/dev/null
        source "$part"
    done
}
# Whether the activity in A_WINDOW has a part of this play.
e2e_has_part() { declare -F "$1_$A_WINDOW" >/dev/null; }

# Window id of the visible window whose title matches the regular expression.
e2e_window() {
    local id
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    e2e_fail "no window titled /$1/"
}

e2e_wait_gone() {
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    e2e_fail "window /$1/ is still there"
}

# Client size in pixels: "W H".
e2e_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

e2e_title() { xdotool getwindowname "$1"; }

e2e_raise() { xdotool windowraise "$1"; sleep 0.2; }

px() { echo $(($1 / 15)); }

e2e_click() { # window, x and y in twips
    xdotool mousemove --window "$1" "$(px "$2")" "$(px "$3")" click 1
    sleep 0.15
}

e2e_drag() { # window, from x y, to x y, in twips
    local w=$1 x1=$(px "$2") y1=$(px "$3") x2=$(px "$4") y2=$(px "$5") i
    xdotool mousemove --window "$w" "$x1" "$y1" mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$w" $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
        sleep 0.02
    done
    xdotool mouseup 1
    sleep 0.15
}

# The addresses handed to the browser so far are exactly these, in order.
e2e_expect_opened() {
    opened_addresses_are "$@" || e2e_fail "the browser was not handed what the game should open"
}

e2e_shot() { import -window root "$E2E_SHOTS/$1.png"; }

# The rendered pictures, to compare what a window shows with, pixel for pixel.
# shellcheck disable=SC2034 # read by the scripts that source this
E2E_PICTURES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets/pictures" && pwd)

e2e_grab() { import -window "$1" "$E2E_SHOTS/$2.png"; } # window, name of the grab

# Crop of a grab, in pixels: name, grab, width, height, left, top.
e2e_crop() { convert "$E2E_SHOTS/$2.png" -crop "$3x$4+$5+$6" +repage "$E2E_SHOTS/$1.png"; }

e2e_differs() { # pixels that differ between two images
    compare -metric AE "$1" "$2" null: 2>&1 || true
}
e2e_same() { [ "$(e2e_differs "$1" "$2")" = 0 ]; }

# Colour of one pixel of a window, as "R G B".
e2e_pixel() { # window, x and y in pixels
    import -window "$1" png:- | convert png:- -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] \
%[fx:int(255*p{$2,$3}.b)]" info:
}

# The program must end by itself with this status.
e2e_expect_exit() {
    local status
    for _ in $(seq 1 100); do
        kill -0 "$E2E_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "the program is still running"
    set +e
    wait "$E2E_PID"
    status=$?
    set -e
    E2E_PID=
    [ "$status" = "$1" ] || e2e_fail "exit status $status, expected $1"
}

# Listening: the sound server's sink recorded into FILE (listen.py record,
# with its options) from now until e2e_stop_listening; only once the first
# sound block is in the file does the play go on.
e2e_listen() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/listen.py" "$@"; }
e2e_start_listening() { # file [record options]
    [ -n "${PULSE_SERVER:-}" ] || e2e_fail "run beside a sound server (tests/faults/with_sound_server.sh)"
    rm -f "$1"
    e2e_listen record "${@:2}" "$1" &
    E2E_EAR=$!
    e2e_wait_for 100 0.05 test -s "$1" || e2e_fail "nothing recorded from the sound server"
}
e2e_stop_listening() {
    [ -n "$E2E_EAR" ] || return 0
    sleep 0.5 # the last of the sound reaches the recording
    kill -TERM "$E2E_EAR"
    wait "$E2E_EAR" || true
    E2E_EAR=
}

e2e_finish() {
    rm -f "$TALLOWBY_OPENED"
    [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null || true
    echo "e2e passed; screenshots in $E2E_SHOTS"
}
