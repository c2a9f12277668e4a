#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations' template says what the game shows and says now: made
# afresh from the windows and the catalogue, it is the one in the tree
# (cmake --build build --target po_template writes it). Every translation
# beside it passes msgfmt's checks (its header, its plural forms, a format
# that matches its English), holds every entry of the template, and leaves
# none of them empty or in English (assets/po.py --check).
#   tests/language/po_test.sh TEXT_TABLE_TOOL SOURCE_DIR
set -euo pipefail
tool=$1
top=$2
po="$top/assets/catalogue/po"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" "$work/texts.tsv"
python3 "$top/assets/po.py" "$work/texts.tsv" "$work/tallowby.pot"
if ! diff -u "$po/tallowby.pot" "$work/tallowby.pot"; then
    echo "assets/catalogue/po/tallowby.pot is out of date: cmake --build build --target po_template" >&2
    exit 1
fi
msgfmt --check -o /dev/null "$po/tallowby.pot" 2>"$work/warnings" || { cat "$work/warnings" >&2; exit 1; }
translations=()
for file in "$po"/*.po; do
    [ -e "$file" ] || continue
    msgfmt --check --statistics -o /dev/null "$file"
    msgcmp "$file" "$po/tallowby.pot"
    translations+=("$file")
done
[ ${#translations[@]} -eq 0 ] || python3 "$top/assets/po.py" --check "${translations[@]}"
echo "template current, every translation checked"
