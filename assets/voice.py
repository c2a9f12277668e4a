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

The other languages are spoken at build time, never committed: each phrase's
translation (catalogue/po/LANG.po, context "voice") by that language's voice
(LANGUAGES), finished the same way, and written encoded for where it plays:

    voice.py --language de --format opus DIR   the desktop's Ogg Opus
    voice.py --language de --format mp3 DIR    the web page's MP3
    voice.py --language de --format wav DIR    the finished sound itself

A recording in voice/recordings/LANG/ under a phrase's file name takes that
line's place, as recordings/ does for English.
"""
import argparse
import hashlib
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import numpy as np

import po
from sounds import FADE, TARGET_RMS_DB, write_wav

RATE = 16000
HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "catalogue", "phrases.tsv")
OUT = os.path.join(HERE, "voice")
RECORDINGS = os.path.join(HERE, "recordings")
# The other languages' finished sounds, shared by every build of the tree.
CACHE = os.path.join(os.path.dirname(HERE), "build-voice")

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


class Festival:
    """A Festival voice, which reads its text in the voice's own encoding."""

    def __init__(self, voice, encoding, package, hts=False, slower=1.0, cuts_off=True):
        self.voice, self.encoding, self.package, self.hts = voice, encoding, package, hts
        self.slower = slower  # beyond English's pace, for a voice that speaks faster
        self.cuts_off = cuts_off  # may start or stop mid-sound (see soften_cuts)

    def speak(self, text, src, wav):
        with open(src, "w", encoding=self.encoding) as f:
            f.write(text + "\n")
        speed = (WORD_SPEED if len(text.split()) == 1 else SPEED) / self.slower
        if self.hts:
            # The HTS engine ignores Duration_Stretch; its own speed (-r) sets the pace.
            pace = f'(set! hts_engine_params (append hts_engine_params (list (list "-r" {speed:.4f}))))'
        else:
            pace = f"(Parameter.set 'Duration_Stretch {1 / speed:.4f})"
        subprocess.run(["text2wave", "-eval", f"(voice_{self.voice})", "-eval", pace, src, "-o", wav],
                       check=True, capture_output=True)


class ESpeak:
    """eSpeak NG at a child's pace, in words a minute (its own is 175): as
    many syllables a second as the English voice says, for a language whose
    words are longer or shorter."""

    def __init__(self, voice, pace):
        self.voice, self.package, self.pace = voice, "espeak-ng", pace
        self.cuts_off = True

    def speak(self, text, src, wav):
        pace = round(self.pace * 1.15) if len(text.split()) == 1 else self.pace
        subprocess.run(["espeak-ng", "-v", self.voice, "-s", str(pace), "-w", wav, text],
                       check=True, capture_output=True)


ENGLISH = Festival("cmu_us_slt_arctic_hts", "utf-8", "festvox-us-slt-hts", hts=True, cuts_off=False)

# The voice of each language, by its translation's code: the most natural
# Debian has in main for it, slowed where it speaks more syllables a second
# than the English voice (tests/voice holds every language to the same
# pace). Czech is Dita's adult voice; Spanish is Castilian.
LANGUAGES = {
    "ca": Festival("upc_ca_ona_hts", "iso-8859-1", "festvox-ca-ona-hts", hts=True),
    "cs": Festival("czech_dita", "iso-8859-2", "festvox-czech-dita", slower=1.1),
    "de": ESpeak("de", 135),
    "es": ESpeak("es", 115),
    "fi": Festival("suo_fi_lj_diphone", "iso-8859-1", "festvox-suopuhe-lj", slower=1.2),
    "fr": ESpeak("fr", 115),
    "it": Festival("lp_diphone", "iso-8859-1", "festvox-italp16k", slower=1.2),
    "pt_BR": ESpeak("pt-br", 115),
    "ru": Festival("msu_ru_nsh_clunits", "utf-8", "festvox-ru"),
}


def synthesise(voice, text, folder, name):
    src = os.path.join(folder, name + ".txt")
    wav = os.path.join(folder, name)
    voice.speak(text, src, wav)
    y = resampled(wav)
    return soften_cuts(y) if voice.cuts_off else y


def soften_cuts(y):
    """The sound faded in and out over twice FADE where it starts and stops.

    eSpeak and the diphone voices may begin or end their output mid-sound, at
    a loud sample right next to digital silence: a click, which the fades of
    finish, at the file's ends, never reach once it trims the silence."""
    # 60 dB under the loudest sample: what the finished file would hold as
    # a faint crackle before and after (the resampler's ringing, a stray
    # sample) is silence here, and the fades start where the voice does.
    heard = np.flatnonzero(np.abs(y) > np.abs(y).max() * 10 ** (-60 / 20))
    if len(heard) == 0:
        return y
    y = y.copy()
    first, last = heard[0], heard[-1] + 1
    n = min(int(2 * FADE * RATE), (last - first) // 2)  # as finish fades: the gain comes after
    y[:first] = 0
    y[last:] = 0
    y[first:first + n] *= rise(n)
    y[last - n:last] *= rise(n)[::-1]
    return y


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
    # A soft first sound (an "f") that only the first gain made loud enough
    # leaves a longer lead-in than allowed once the loudness is set: cut to it.
    late = onset(x, ONSET_DB) - int(MAX_LEAD_IN * RATE)
    if late > 0:
        x = x[late + int((MAX_LEAD_IN - LEAD_IN) * RATE):].copy()
        x[:n] *= rise(n)
    return x


def render(phrase, folder, voice=ENGLISH, recordings=RECORDINGS):
    """The phrase's finished sound: its recording if there is one, else the voice's."""
    name, text = phrase
    recording = os.path.join(recordings, name)
    return finish(resampled(recording) if os.path.exists(recording)
                  else synthesise(voice, text, folder, name))


def translated(phrases, language):
    """The phrases in the language, by its translation's voice lines."""
    lines = {english: text for context, english, text, _ in
             po.read_po(os.path.join(HERE, "catalogue", "po", language + ".po"))
             if context == "voice"}
    missing = [text for _, text in phrases if not lines.get(text)]
    if missing:
        raise ValueError(f"{language}.po does not say {missing[0]!r}")
    return [(name, lines[text]) for name, text in phrases]


def write(path, y, form, folder):
    """The finished sound written as the platform plays it."""
    if form == "wav":
        write_wav(path, y, RATE)
        return
    wav = os.path.join(folder, os.path.basename(path) + ".wav")
    write_wav(wav, y, RATE)
    if form == "opus":
        # Speech at 32 kbit/s keeps every consonant; opusfile undoes the
        # encoder's lead-in, so the speech starts where it did.
        command = ["opusenc", "--quiet", "--bitrate", "32", "--speech", wav, path]
    else:
        command = ["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "48", wav, path]
    subprocess.run(command, check=True, capture_output=True)


def cached(phrase, folder, voice, recordings, cache):
    """render's sound, kept in cache under a key of everything it comes from,
    so that each build (desktop, sanitizers, web) speaks a line only once."""
    name, text = phrase
    recording = os.path.join(recordings, name)
    key = hashlib.sha256()
    for source in (__file__, os.path.join(HERE, "sounds.py")):
        with open(source, "rb") as f:
            key.update(f.read())
    key.update(repr((vars(voice), text)).encode())
    if os.path.exists(recording):
        with open(recording, "rb") as f:
            key.update(f.read())
    wav = os.path.join(cache, name)
    stamp = wav + ".key"
    if os.path.exists(stamp) and os.path.exists(wav):
        with open(stamp) as f:
            if f.read() == key.hexdigest():
                return resampled(wav)
    y = render(phrase, folder, voice, recordings)
    # Written whole, then put in place: a build beside this one never reads half.
    part = f"{wav}.{os.getpid()}.part"
    write_wav(part, y, RATE)
    os.replace(part, wav)
    with open(part, "w") as f:
        f.write(key.hexdigest())
    os.replace(part, stamp)
    return y


def speak_all(phrases, out, form, voice, recordings, cache=None):
    os.makedirs(out, exist_ok=True)
    extension = "." + form
    wanted = {name[:-len(".wav")] + extension for name, _ in phrases}
    for stale in sorted(set(os.listdir(out)) - wanted):
        if os.path.isfile(os.path.join(out, stale)):  # recordings/ stays
            os.remove(os.path.join(out, stale))

    def one(phrase, folder):
        y = cached(phrase, folder, voice, recordings, cache) if cache else render(phrase, folder, voice, recordings)
        write(os.path.join(out, phrase[0][:-len(".wav")] + extension), y, form, folder)

    if cache:
        os.makedirs(cache, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        list(pool.map(lambda p: one(p, folder), phrases))
    size = sum(os.path.getsize(os.path.join(out, name)) for name in wanted)
    print(f"wrote {len(phrases)} phrases into {out}, {size / 1e6:.2f} MB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--language", choices=sorted(LANGUAGES))
    parser.add_argument("--format", choices=("wav", "opus", "mp3"), default="wav")
    parser.add_argument("out", nargs="?")
    args = parser.parse_args()
    phrases = read_table()
    if args.language is None:
        speak_all(phrases, args.out or OUT, args.format, ENGLISH, RECORDINGS)
        return 0
    if args.out is None:
        parser.error("a language is written to a folder of the build, never into the tree")
    speak_all(translated(phrases, args.language), args.out, args.format,
              LANGUAGES[args.language], os.path.join(OUT, "recordings", args.language),
              os.path.join(CACHE, args.language))
    return 0


if __name__ == "__main__":
    sys.exit(main())
