#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the web edition's site together in build-web/site/: the page, the
# core's module (built by the "wasm" preset) and the constants and first view
# read from it, the pictures from the rendered assets as lossless WebP (the
# catalogue lists them), the cues and phrases as MP3, the label font and the
# icons. Only what changed is made again. Needs ImageMagick, lame, woff2 and
# fonts-liberation (web/packages.txt).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/build-web/site}
module=$top/build-wasm/web
mkdir -p "$out"/{pictures/2x,sounds,voice,fonts,icons}

# newer SOURCE TARGET: whether TARGET must be made again
stale() { [ ! -e "$2" ] || [ "$1" -nt "$2" ]; }
copy() { stale "$1" "$2" && cp "$1" "$2"; return 0; }

for f in style.css main.js layout.js labels.js audio.js turn.js manifest.webmanifest; do
    copy "$top/web/page/$f" "$out/$f"
done
# The core's first view, from the module run once under node, which the page
# draws while the module compiles (the wait for it was most of a slow
# machine's wait for the menu); the pictures it shows, the background first,
# preloaded by the page's head so that none waits for a script to name it;
# and the core's constants as the page's constants.js (web/first_view.mjs).
first_view=$(node "$top/web/first_view.mjs" "$module" "$out")
view=$(echo "$first_view" | sed -n 1p) preloads=$(echo "$first_view" | sed -n '2,$p') awk '
    /<!-- @FIRST-WINDOW@ -->/ { print ENVIRON["preloads"]; next }
    /<!-- @FIRST-VIEW@ -->/ { print ENVIRON["view"]; next }
    { print }' "$top/web/page/index.html" > "$out/index.html.new"
if cmp -s "$out/index.html.new" "$out/index.html"; then rm "$out/index.html.new"; else mv "$out/index.html.new" "$out/index.html"; fi
copy "$module/tallowby.js" "$out/tallowby.js"
copy "$module/tallowby.wasm" "$out/tallowby.wasm"
# The label font as WOFF2, half the size of the TrueType files.
for face in Regular Bold; do
    ttf=/usr/share/fonts/truetype/liberation/LiberationSans-$face.ttf
    if stale "$ttf" "$out/fonts/LiberationSans-$face.woff2"; then
        cp "$ttf" "$out/fonts/LiberationSans-$face.ttf"
        woff2_compress "$out/fonts/LiberationSans-$face.ttf" >/dev/null
        rm "$out/fonts/LiberationSans-$face.ttf"
    fi
done

# Pictures: BMP, GIF and the 2x PNG become lossless WebP, which every
# current browser draws, the same pixels in about half the bytes of PNG (the
# menu's 2x background 128 kB against 228). The real ImageMagick, by path.
convert=/usr/bin/convert
webp() { "$convert" "$1" -strip -define webp:lossless=true -define webp:method=6 "$2"; }
rm -f "$out"/pictures/*.png "$out"/pictures/2x/*.png # from before WebP
while IFS=$'\t' read -r name width height format holders spoken; do
    case $name in '#'* | '') continue ;; esac
    case $format in bmp | bmp256) src=$top/assets/pictures/$name.bmp ;; *) src=$top/assets/pictures/$name.$format ;; esac
    stale "$src" "$out/pictures/$name.webp" && webp "$src" "$out/pictures/$name.webp"
    src=$top/assets/pictures/2x/$name.png
    stale "$src" "$out/pictures/2x/$name.webp" && webp "$src" "$out/pictures/2x/$name.webp"
done < "$top/assets/catalogue/pictures.tsv"

# Sounds: MP3, which every current browser decodes. The cues keep their
# rate; the voice is mono speech.
for src in "$top"/assets/sounds/*.wav; do
    dst=$out/sounds/$(basename "${src%.wav}").mp3
    stale "$src" "$dst" && lame --quiet --noreplaygain -b 96 "$src" "$dst"
done
for src in "$top"/assets/voice/*.wav; do
    dst=$out/voice/$(basename "${src%.wav}").mp3
    stale "$src" "$dst" && lame --quiet --noreplaygain -m m -b 48 "$src" "$dst"
done
# Every other language's phrases, spoken now by its own voice into
# voice/<code>/ (assets/voice.py keeps each finished line for the next build).
languages=()
for po in "$top"/assets/catalogue/po/*.po; do
    code=$(basename "${po%.po}")
    languages+=("$code")
    /usr/bin/python3 "$top/assets/voice.py" --language "$code" --format mp3 "$out/voice/$code" >/dev/null
done
for folder in "$out"/voice/*/; do
    code=$(basename "$folder")
    [ -e "$top/assets/catalogue/po/$code.po" ] || rm -r "$folder"
done

# A file whose source is gone (a phrase renamed, a picture dropped) goes too:
# the service worker would keep it for every visitor. keep_only FOLDER NAME...
keep_only() {
    local folder=$1 file
    shift
    local -A wanted=()
    for name in "$@"; do wanted[$name]=1; done
    for file in "$folder"/*.*; do
        [ -e "$file" ] || continue
        name=$(basename "${file%.*}")
        [ -n "${wanted[$name]:-}" ] || rm "$file"
    done
}
names_of() { for f in "$@"; do basename "${f%.*}"; done; }
mapfile -t pictures < <(awk -F'\t' '!/^#/ && NF { print $1 }' "$top/assets/catalogue/pictures.tsv")
keep_only "$out/pictures" "${pictures[@]}"
keep_only "$out/pictures/2x" "${pictures[@]}"
mapfile -t cues < <(names_of "$top"/assets/sounds/*.wav)
keep_only "$out/sounds" "${cues[@]}"
mapfile -t phrases < <(names_of "$top"/assets/voice/*.wav)
keep_only "$out/voice" "${phrases[@]}"

# Icons for the manifest: the 192 px one scaled from the 256 px picture, and
# a maskable one with the picture inside the safe circle on its own colour.
copy "$top/assets/icons/512x512.png" "$out/icons/icon-512.png"
if stale "$top/assets/icons/256x256.png" "$out/icons/icon-192.png"; then
    "$convert" "$top/assets/icons/256x256.png" -resize 192x192 -strip "$out/icons/icon-192.png"
fi
if stale "$top/assets/icons/512x512.png" "$out/icons/maskable-512.png"; then
    "$convert" "$top/assets/icons/512x512.png" -resize 384x384 -background '#14184f' -gravity center \
        -extent 512x512 -strip "$out/icons/maskable-512.png"
fi

# The service worker with this version's files written in: a new list or
# a changed file is a new version, which replaces the old one whole.
# Another language's phrases are kept only once a page plays in it, so a
# visit fetches one language's, not all ten.
(cd "$out" && find . -type f ! -name sw.js ! -name .files | sed 's|^\./||' | LC_ALL=C sort) > "$out/.files"
version=$( (cd "$out" && xargs -d '\n' sha256sum < .files) | sha256sum | cut -c1-16)
quoted() { sed 's/.*/"&"/' | paste -sd, -; }
files=$( (echo "./"; grep -v '^voice/.*/' "$out/.files") | quoted)
spoken=$(for code in "${languages[@]}"; do
    echo "\"$code\": [$(grep "^voice/$code/" "$out/.files" | quoted)]"
done | paste -sd, -)
rm "$out/.files"
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[$files]|" -e "s|@LANGUAGE_FILES@|{$spoken}|" \
    "$top/web/page/sw.js" > "$out/sw.js"
du -sh "$out" | sed 's/^/site: /'
