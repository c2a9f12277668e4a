#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up and starts the game.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display here: starting the game on a virtual one (xvfb-run)." >&2
    # A desktop session gives every program a private runtime folder; the
    # toolkit complains on the terminal without one.
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tallowby-runtime.XXXXXX")
        export XDG_RUNTIME_DIR
        trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    fi
    xvfb-run -a -s "-screen 0 1280x1024x24" "$top/build/tallowby"
    exit
fi
exec "$top/build/tallowby"
