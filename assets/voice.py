# SPDX-License-Identifier: GPL-3.0-or-later
"""Speak every phrase of catalogue/phrases.tsv into assets/voice/, one WAV file a line.

The voice is Festival's cmu_us_slt_arctic_hts, slowed to a child's pace by
its engine's speed (see SPEED) and by the pauses the table's punctuation
asks for: a comma for a breath, "..." for the longer pause before a number
or a card the child looks for. The rendered audio is never stretched.
Each phrase is then made to play like a cue: speech starts within 50 ms of
the start, every phrase is as loud as the cues, 5 ms fades at both ends.
A phrase ends where its voice has died away: the game hears a phrase out
at its file's end, so silence after it would only delay what comes next
(a cue landing in it would have the phrase said again). That holds for
"picking-picked-N" too, though "picking-answer-was-M" always follows it: the game joins the
two with a pause of its own, cutting each part where its voice has died away.
16-bit mono at 16 kHz: the whole band of speech (to 8 kHz), a third of the cues' rate, so that the slower phrases still keep the installed game under its 10 MB.

A recording in recordings/ under a phrase's file name is used instead of the
synthetic voice, and finished the same way.

Run with /usr/bin/python3 (numpy) with text2wave (festival,
festvox-us-slt-hts) and sox on the PATH; output is the same on every run.
"""
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import numpy as np

from sounds import FADE, TARGET_RMS_DB, write_wav

RATE = 16000
HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "catalogue", "phrases.tsv")
OUT = os.path.join(HERE, "voice")
RECORDINGS = os.path.join(HERE, "recordings")

# The engine's speed for a sentence: slower than the voice's own pace, for
# children, who follow about 120 to 150 words a minute. The HTS engine slows
# down by stretching every state alike, which blurs the vowels if pushed
# further; the pauses of the table's punctuation do the rest of the slowing.
SPEED = 0.86
# A word alone ("Six.", "Exit.") has no pace to slow, only its sounds to
# blur: at 0.86 the recogniser of tests/voice hears "six" as "ten" among the
# ten number words. It keeps nearly the voice's own speed.
WORD_SPEED = 0.95
PEAK_DB = -1.0        # never louder than this; speech peaks well above its RMS
ONSET_DB = -40.0      # speech has begun at the first sample this loud (check.py too)
LEAD_IN = 0.04        # s kept before that sample, so a soft first sound is not cut
MAX_LEAD_IN = 0.05    # s: what check.py allows
DECAY = 0.03          # s kept after the last sample above END_DB, for the voice to die away
END_DB = -55.0
HOLD = 0.01          # s: the limiter lowers the gain this long either side of a peak
VOICE = "(voice_cmu_us_slt_arctic_hts)"
NAME = re.compile(r"^[a-z0-9][a-z0-9-]*\.wav$")


def read_table(path=TABLE):
    """The phrase table as (file name, text) pairs, in order; faults raise ValueError."""
    phrases, seen = [], set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 2 or not fields[1].strip():
                raise ValueError(f"{path}:{number}: wanted file name TAB text")
            name, text = fields
            if not NAME.match(name):
                raise ValueError(f"{path}:{number}: {name!r} is not a plain lower-case .wav name")
            if name in seen:
                raise ValueError(f"{path}:{number}: {name} twice")
            seen.add(name)
            phrases.append((name, text.strip()))
    return phrases


def onset(y, level_db=ONSET_DB):
    """Index of the first sample at least level_db loud (full scale 1.0), or None."""
    loud = np.flatnonzero(np.abs(y) >= 10 ** (level_db / 20))
    return int(loud[0]) if len(loud) else None


def rise(n):
    return 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, n))


def resampled(path):
    """The WAV file as float samples at RATE, mixed to mono, by sox (no dither: float out)."""
    raw = subprocess.run(["sox", "-R", path, "-t", "raw", "-e", "floating-point", "-b", "32",
                          "-c", "1", "-", "rate", "-v", str(RATE)],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<f4").astype(np.float64)


def synthesise(text, folder, name):
    src = os.path.join(folder, name + ".txt")
    wav = os.path.join(folder, name)
    with open(src, "w", encoding="utf-8") as f:
        f.write(text + "\n")
    # The HTS engine ignores Duration_Stretch; its own speed (-r) sets the pace.
    speed = WORD_SPEED if len(text.split()) == 1 else SPEED
    pace = f'(set! hts_engine_params (append hts_engine_params (list (list "-r" {speed:.4f}))))'
    subprocess.run(["text2wave", "-eval", VOICE, "-eval", pace, src, "-o", wav],
                   check=True, capture_output=True)
    return resampled(wav)


def limit(x, cap):
    """x with its peaks brought down to cap by a gain that dips smoothly around them.

    Each sample's gain is the lowest any sample within HOLD of it needs, smoothed
    over the same span, so the gain never exceeds what a sample needs and never
    steps: a few dB off the loudest syllables, without the crackle of clipping.
    """
    need = np.minimum(1.0, cap / np.maximum(np.abs(x), 1e-12))
    w = int(HOLD * RATE)
    padded = np.pad(need, w, constant_values=1.0)
    held = np.lib.stride_tricks.sliding_window_view(padded, 2 * w + 1).min(axis=1)
    kernel = np.hanning(2 * w + 3)[1:-1]
    return x * np.convolve(np.pad(held, w, constant_values=1.0), kernel / kernel.sum(), "valid")


def loudness_db(x):
    return 20 * np.log10(np.sqrt(np.mean(x ** 2)))


def finish(y):
    """Trim to LEAD_IN before the speech and DECAY after it, set loudness, fade both ends."""
    y = y / np.abs(y).max() * 0.5
    end = len(y) - onset(y[::-1], END_DB)
    end = min(len(y), end + int(DECAY * RATE))
    # Twice the cues' fade: the lead-in's faint breath must not rise faster
    # than a fade allows, and at 16 kHz a 5 ms fade has few samples to do it in.
    n = int(2 * FADE * RATE)
    cap = 10 ** (PEAK_DB / 20)
    gain = 1.0
    # Twice: where the speech starts depends on the loudness it ends up with.
    for _ in range(2):
        start = max(0, onset(gain * y, ONSET_DB) - int(LEAD_IN * RATE))
        x = y[start:end].copy()
        x[:n] *= rise(n)
        x[-n:] *= rise(n)[::-1]
        gain = 10 ** ((TARGET_RMS_DB - loudness_db(x)) / 20)
        # Loudness over the whole sounding part, measured as the cues' is; the
        # limiter takes a little of it back, so set it and limit again.
        for _ in range(6):
            x = limit(x * 10 ** ((TARGET_RMS_DB - loudness_db(x)) / 20), cap)
    return x


def render(phrase, folder):
    name, text = phrase
    recording = os.path.join(RECORDINGS, name)
    y = resampled(recording) if os.path.exists(recording) else synthesise(text, folder, name)
    write_wav(os.path.join(OUT, name), finish(y), RATE)


def main():
    phrases = read_table()
    os.makedirs(OUT, exist_ok=True)
    wanted = {name for name, _ in phrases}
    for stale in sorted(set(os.listdir(OUT)) - wanted):
        os.remove(os.path.join(OUT, stale))
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(2) as pool:
        list(pool.map(lambda p: render(p, folder), phrases))
    size = sum(os.path.getsize(os.path.join(OUT, name)) for name in wanted)
    print(f"wrote {len(phrases)} phrases into {os.path.relpath(OUT)}, {size / 1e6:.2f} MB")


if __name__ == "__main__":
    sys.exit(main())
