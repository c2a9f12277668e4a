#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs x_monkey on a screen of its own (Xvfb, 1280 x 1024, or X_MONKEY_SCREEN)
# under the openbox window manager, in a fresh home and runtime folder.
#
#   x_monkey.sh PATH/TO/x_monkey [--actions N] [--trace] SEEDS -- PROGRAM [ARGS...]
#
# A program built with AddressSanitizer reports its leaks at its end; what
# the system libraries leave there is theirs, and lsan_system.supp keeps it
# off standard error, so anything printed there is ours.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
monkey=$(realpath "$1")
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -m 700 "$out/home" "$out/runtime"
export HOME=$out/home XDG_RUNTIME_DIR=$out/runtime
export QT_QPA_PLATFORM=xcb
# Nothing may open a real browser.
# shellcheck source=../fakes/opener.sh
source "$here/../fakes/opener.sh"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$here/lsan_system.supp:print_suppressions=0
export X_MONKEY_OPENBOX=$out/openbox.xml
export X_MONKEY_REPLAY="bash $here/x_monkey.sh $monkey"
# Openbox slides a window to and from its icon; the player would aim at a
# window on its way. Its own mouse bindings go too, so that no press of the
# player's is taken by the window manager (menus, moving, resizing); a press
# in a window still focuses and raises it.
cat >"$out/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><animateIconify>no</animateIconify></theme>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
XML
# A screen number another run took at the same moment fails at once; then
# the screen is made again, on another number.
for attempt in 1 2 3; do
    set +e
    xvfb-run -a -s "-screen 0 ${X_MONKEY_SCREEN:-1280x1024}x24" bash -c '
    openbox --sm-disable --config-file "$X_MONKEY_OPENBOX" >"$X_MONKEY_OPENBOX.log" 2>&1 &
    wm=$!
    trap "kill $wm 2>/dev/null || true" EXIT
    for _ in $(seq 1 300); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
    wmctrl -m >/dev/null 2>&1 || {
        echo "x_monkey.sh: the window manager did not start on $DISPLAY:" >&2
        cat "$X_MONKEY_OPENBOX.log" >&2
        exit 75
    }
    "$@"' x_monkey "$monkey" "$@"
    status=$?
    set -e
    [ $status -eq 75 ] || exit $status
    sleep $attempt
done
exit 2
