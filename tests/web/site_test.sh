#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The site's build again over a site with files whose sources are gone (a
# phrase renamed, a picture or a cue dropped, a language's phrase or a whole
# language gone): they go, and the service
# worker's list does not name them, while every file that has a source stays.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
site=${TALLOWBY_SITE:-$top/build-web/site}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -a "$site" "$dir/site"
gone=(voice/find-5.mp3 pictures/Gone.webp pictures/2x/Gone.webp sounds/gone.mp3
      voice/de/find-5.mp3 voice/xx/number-5.mp3)
for f in "${gone[@]}"; do mkdir -p "$dir/site/$(dirname "$f")" && echo stale >"$dir/site/$f"; done
before=$(cd "$dir/site" && find . -type f | grep -v -e '^./sw.js$' | sort)
"$top/web/build_site.sh" "$dir/site" >/dev/null
after=$(cd "$dir/site" && find . -type f | grep -v -e '^./sw.js$' | sort)
faults=0
for f in "${gone[@]}"; do
    [ ! -e "$dir/site/$f" ] || { echo "FAIL: $f is still in the site"; faults=1; }
    ! grep -q "\"$f\"" "$dir/site/sw.js" || { echo "FAIL: the service worker keeps $f"; faults=1; }
done
kept=$(printf '%s\n' "${gone[@]/#/./}" | sort)
if [ "$(comm -23 <(echo "$before") <(echo "$kept"))" != "$after" ]; then
    echo "FAIL: the build dropped or added other files:"
    diff <(comm -23 <(echo "$before") <(echo "$kept")) <(echo "$after") || true
    faults=1
fi
[ "$faults" = 0 ] && echo "a file whose source is gone leaves the site; the rest stays"
exit "$faults"
