#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, then configures and builds
# the game in build/. Safe to run again: it installs and rebuilds only what
# is needed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

"$top/scripts/install_packages.sh" "$top/scripts/packages.txt" "$top/assets/packages.txt" "$top/web/packages.txt"

cd "$top"
cmake --preset dev "$@"
cmake --build --preset dev
