# SPDX-License-Identifier: GPL-3.0-or-later
"""Check the spoken phrases in voice/ against catalogue/phrases.tsv, as they will play.

Used by check.py after every render, and by the voice test in CI, so that a
file replaced by hand (a human recording, say) is held to the same figures:
16-bit mono 16 kHz, speech within 50 ms of the start, 5 ms fades, the same
loudness as each other and as the cues, and an end where the voice has died
away: the game hears a phrase out at its file's end, so no silence may trail
it (the cues keep theirs, see check.py). Needs numpy only.
"""
import os
import wave

import numpy as np

from voice import MAX_LEAD_IN, ONSET_DB, PEAK_DB, RATE, read_table

HERE = os.path.dirname(os.path.abspath(__file__))
CUES = ["Chime.wav", "startup.wav", "correct.wav", "Endlvl.wav", "dong.wav", "click.wav"]

DIED_AWAY_DB = -55.0      # a voice this quiet has died away, as the game counts it (desktop/clip.h)
ENDS_WITHIN = 0.05        # s at most from the last sample that loud to the file's end
FADE = 0.005              # s: nothing may rise from or fall to silence faster
LOUDNESS_SPREAD = 2.0     # dB between the quietest and the loudest phrase
CUE_DIFFERENCE = 3.0      # dB at most between any phrase and any cue
LONGEST = 6.0             # s: a phrase is a sentence or two, not a speech
# Another language says the same sentence in more syllables, at the same pace.
LONGEST_TRANSLATED = 7.5


def read_wav(path):
    """(samples as float, format tuple (channels, bytes per sample, rate))."""
    with wave.open(path, "rb") as w:
        form = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        frames = w.readframes(w.getnframes())
    return np.frombuffer(frames, dtype="<i2").astype(np.float64), form


def sounding(s):
    """The part from the first to the last non-zero sample, and the silence after it."""
    nz = np.flatnonzero(s)
    if len(nz) == 0:
        return s[:0], 0
    return s[nz[0]:nz[-1] + 1], len(s) - 1 - nz[-1]


def loudness_db(x):
    """RMS of the sounding part in dB of full scale: the cues' own measure."""
    return 20 * np.log10(np.sqrt(np.mean(x ** 2)) / 32768)


def fade_excess(x, rate):
    """How far the sounding part, read from its start, rises faster than a FADE-long
    raised cosine allows: the worst of level / allowed level over a few instants."""
    ref = np.abs(x[:2 * int(FADE * rate)]).max()
    worst = 0.0
    for ms in (0.5, 1.0, 2.0, 3.0):
        gain = 0.5 - 0.5 * np.cos(np.pi * ms / 1000 / FADE)
        level = np.abs(x[:int(ms * rate / 1000)]).max()
        worst = max(worst, level / (1.75 * gain * ref + 8))
    return worst


def check_voice(folder=os.path.join(HERE, "voice"), table=os.path.join(HERE, "catalogue", "phrases.tsv"),
                cues=os.path.join(HERE, "sounds"), longest=LONGEST):
    """Returns the faults of the phrase files and a line of figures per phrase."""
    faults, figures, loudness = [], [], {}
    names = [name for name, _ in read_table(table)]
    present = ({f for f in os.listdir(folder) if f.endswith(".wav") and os.path.isfile(os.path.join(folder, f))}
               if os.path.isdir(folder) else set())  # recordings/ is no phrase
    faults += [f"missing phrase {name}" for name in names if name not in present]
    faults += [f"{name} is in voice/ but not in the phrase table" for name in sorted(present - set(names))]
    onset_level = 32768 * 10 ** (ONSET_DB / 20)
    for name in names:
        if name not in present:
            continue
        s, form = read_wav(os.path.join(folder, name))
        if form != (1, 2, RATE):
            faults.append(f"{name}: {form[0]} channels, {8 * form[1]} bits, {form[2]} Hz;"
                          f" wanted 1, 16, {RATE}")
            continue
        x, tail = sounding(s)
        if len(x) == 0:
            faults.append(f"{name}: silent")
            continue
        lead = np.flatnonzero(np.abs(s) >= onset_level)
        lead_in = lead[0] / RATE if len(lead) else len(s) / RATE
        if lead_in > MAX_LEAD_IN:
            faults.append(f"{name}: speech starts {lead_in * 1000:.0f} ms in, wanted {MAX_LEAD_IN * 1000:.0f}")
        heard = np.flatnonzero(np.abs(s) >= 32768 * 10 ** (DIED_AWAY_DB / 20))
        after = (len(s) - 1 - heard[-1]) / RATE if len(heard) else len(s) / RATE
        if after > ENDS_WITHIN:
            faults.append(f"{name}: ends {after:.3f} s after its voice has died away"
                          f" ({tail / RATE:.3f} s of it silent), wanted at most {ENDS_WITHIN}")
        for end, part in (("start", x), ("end", x[::-1])):
            if fade_excess(part, RATE) > 1:
                faults.append(f"{name}: no {FADE * 1000:.0f} ms fade at the {end}")
        peak = np.abs(x).max()
        if peak > 32768 * 10 ** (PEAK_DB / 20) + 2:
            faults.append(f"{name}: peaks at {20 * np.log10(peak / 32768):.1f} dB, above {PEAK_DB}")
        if len(s) / RATE > longest:
            faults.append(f"{name}: {len(s) / RATE:.1f} s long")
        loudness[name] = loudness_db(x)
        figures.append(f"{name:30s} {loudness[name]:6.2f} dB  lead-in {lead_in * 1000:3.0f} ms  "
                       f"ends {after:.3f} s after dying away  {len(s) / RATE:.2f} s")
    if loudness:
        low, high = min(loudness.values()), max(loudness.values())
        if high - low > LOUDNESS_SPREAD:
            faults.append(f"phrase loudness from {low:.2f} to {high:.2f} dB, more than {LOUDNESS_SPREAD} dB apart")
        for cue in CUES:
            c, _ = read_wav(os.path.join(cues, cue))
            level = loudness_db(sounding(c)[0])
            if max(abs(high - level), abs(low - level)) > CUE_DIFFERENCE:
                faults.append(f"phrases from {low:.2f} to {high:.2f} dB, {cue} {level:.2f} dB:"
                              f" more than {CUE_DIFFERENCE} dB apart")
    return faults, figures


if __name__ == "__main__":
    found, lines = check_voice()
    print("\n".join(lines + found))
