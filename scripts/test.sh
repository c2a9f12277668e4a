#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up and runs every test: the game's tests, the monkey's
# short run, the front end and the fault tests on the offscreen platform,
# the real program under Xvfb (end to end, and audited under strace with
# and without a sound server); then the whole game again under
# AddressSanitizer and UndefinedBehaviorSanitizer: the same tests, the
# fuzzing of the number readings for a fixed number of runs, and every
# end-to-end play under LeakSanitizer; the web edition played in headless
# chromium; and the core's own suite compiled to WebAssembly, under node. The monkey's long run is tests/monkey/long.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" -DTALLOWBY_BENCH=ON
# The web edition's site, which its browser tests play.
"$top/scripts/web.sh" --build
# The other two engines the site's browser tests play it in.
"$top/scripts/install_packages.sh" "$top/tests/web/packages.txt"

cd "$top"
# One style, kept by the machine: every C++ file as clang-format 14 writes it.
./scripts/format.sh --check
ctest --preset dev

echo "== the core as WebAssembly, under node =="
# Debian's emcc runs node scripts that need Debian's node modules.
export NODE_PATH=/usr/share/nodejs
cmake --preset wasm
cmake --build --preset wasm
ctest --preset wasm

echo "== the game under AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake --preset sanitize
cmake --build --preset sanitize
# The plain end-to-end runs are the plain build's; here the same plays run
# as the leak tests, which read LeakSanitizer's report at the program's end.
ctest --preset sanitize
