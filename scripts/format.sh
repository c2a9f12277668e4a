#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ file git knows with the repository's .clang-format, using
# Debian 12's clang-format (version 14, from scripts/packages.txt): another
# version formats some lines differently. With --check it changes nothing and
# fails, naming the files, when any file differs from the formatter's output.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
command -v "$formatter" >/dev/null || formatter=clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
    differ=()
    for f in "${files[@]}"; do
        "$formatter" "$f" | cmp -s - "$f" || differ+=("$f")
    done
    if [ ${#differ[@]} -gt 0 ]; then
        echo "Not formatted (run ./scripts/format.sh): ${differ[*]}" >&2
        exit 1
    fi
    echo "every C++ file is formatted (${#files[@]} files, $("$formatter" --version | sed 's/.*version //'))"
else
    "$formatter" -i "${files[@]}"
fi
