#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web edition's phrases, as MP3 in the built site, decoded back to WAV
# and heard by the same recogniser as the desktop's: encoding must not cost
# a number word, alone or in its sentence, or push the word error rate past
# its limit.
#   web_voice.sh SITE_FOLDER
set -euo pipefail
site=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for mp3 in "$site"/voice/*.mp3; do
    lame --quiet --decode "$mp3" "$work/$(basename "${mp3%.mp3}").wav"
done
TALLOWBY_VOICE_DIR=$work /usr/bin/python3 "$here/voice_test.py" IntelligibilityTest
