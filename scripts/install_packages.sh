#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages named in the given lists (one or more names a
# line, # comments) that are not installed yet, with sudo when not run as
# root. setup.sh and web.sh both install through it.
#   scripts/install_packages.sh LIST...
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 LIST..." >&2; exit 2; }

wanted=$(cat "$@" | sed 's/#.*//' | tr -s ' \t\n' '\n' | sed '/^$/d' | sort -u)
missing=()
for pkg in $wanted; do
    # NodeSource's nodejs brings its own npm, which Debian's npm would clash with.
    [ "$pkg" = npm ] && command -v npm >/dev/null && continue
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$pkg")
done
[ ${#missing[@]} -gt 0 ] || exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
