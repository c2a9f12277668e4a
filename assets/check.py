# SPDX-License-Identifier: GPL-3.0-or-later
"""Check the rendered files against the catalogue: names, pixel sizes, formats.

GIFs are parsed byte by byte (colour table of 256, transparent index 255),
since image libraries hide exactly the details that the game relies on.
The cues are checked for what is heard: no click anywhere, matching loudness,
and the trailing silence the sound backend eats into; the spoken phrases
likewise by voice_check.py, except that they end where the voice dies away.
"""
import os
import sys
import wave

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import tables  # noqa: E402
from art.pictures import catalogue  # noqa: E402
from art.writers import TRANSPARENT_INDEX, check_gif  # noqa: E402
from voice_check import check_voice  # noqa: E402

PICTURES = os.path.join(HERE, "pictures")
SOUNDS = [row.file for row in tables.cues()]
SOUNDING_MS = {row.file: row.sounds for row in tables.cues()}

# What a cue must do to play cleanly; tests/qt/asset_test.cpp holds the same figures.
RATE = 44100
SILENT_TAIL = 0.25       # s of digital silence at the end; the backend drops the last ~100 ms
FADE = 0.005             # s: no cue may rise from or fall to silence faster than this
FADE_SLACK = 1.75        # a fast-decaying cue (click) is louder early in its fade than the peak
LOUDNESS_SPREAD = 2.0    # dB between the quietest and loudest sounding part
CLICK_RATIO = 20.0       # worst residual spike over the local median; mended cues stay below 12


def fail(msg):
    print(f"check: {msg}", file=sys.stderr)
    sys.exit(1)


def bmp_bits(path):
    with open(path, "rb") as f:
        head = f.read(30)
    if head[:2] != b"BM":
        fail(f"{path}: not a BMP")
    return int.from_bytes(head[28:30], "little")


def read_cue(path):
    with wave.open(path, "rb") as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (1, 2, RATE):
            fail(f"{path}: not 16-bit mono {RATE} Hz")
        return np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64)


def levinson(r, order):
    """Prediction-error filter (a[0] = 1) from autocorrelations r[0..order]."""
    a = np.zeros(order + 1)
    a[0] = 1.0
    err = r[0]
    for i in range(1, order + 1):
        k = -(r[i] + a[1:i] @ r[i - 1:0:-1]) / err
        a[1:i + 1] += k * np.concatenate([a[i - 1:0:-1], [1.0]])
        err *= 1 - k * k
    return a


def worst_click(s, order=24, n=1024):
    """The largest jump the waveform makes that its own recent past does not predict.

    Decaying partials are predicted almost exactly by a short linear predictor fitted
    over the last ~23 ms, so a step (a partial cut off, a hard join) stands out as a
    residual spike many times the block's median residual. Returns (ratio, sample).
    """
    hop = n // 2
    window = np.hanning(n)
    pad = np.concatenate([np.zeros(n), s, np.zeros(n)])
    worst, at = 0.0, 0
    for k in range(0, len(s) + n, hop):
        block = pad[k:k + n]
        if not block.any():
            continue
        w = block * window
        r = np.array([w[:n - j] @ w[j:] for j in range(order + 1)])
        r[0] *= 1 + 1e-9  # keeps the recursion stable on pure tones
        a = levinson(r, order)
        mid = np.arange(k + n // 4, k + 3 * n // 4)
        e = sum(a[j] * pad[mid - j] for j in range(order + 1))
        ratio = np.abs(e).max() / (np.median(np.abs(e)) + 2.0)  # 2 LSB: rounding noise
        if ratio > worst:
            worst, at = ratio, int(mid[np.abs(e).argmax()]) - n
    return worst, at


def fade_faults(x):
    """Where the sounding part starts or stops faster than a FADE-long raised cosine."""
    faults = []
    ms = RATE // 1000
    for end, part in (("start", x), ("end", x[::-1])):
        ref = np.abs(part[:2 * int(FADE * RATE)]).max()
        for t in (0.5, 1.0, 2.0, 3.0):
            gain = 0.5 - 0.5 * np.cos(np.pi * t / 1000 / FADE)
            level = np.abs(part[:int(t * ms)]).max()
            if level > FADE_SLACK * gain * ref + 8:
                faults.append(f"{end}: {level:.0f} within {t} ms, a {FADE * 1000:.0f} ms fade"
                              f" allows {FADE_SLACK * gain * ref + 8:.0f}")
    return faults


def check_sounds(folder):
    """Returns the faults of the cues in folder, and a line of figures per cue."""
    faults, figures, loudness = [], [], {}
    for name in SOUNDS:
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            faults.append(f"missing sound {name}")
            continue
        s = read_cue(path)
        sounding = np.flatnonzero(s)
        if len(sounding) == 0:
            faults.append(f"{name}: silent")
            continue
        x = s[sounding[0]:sounding[-1] + 1]
        tail = (len(s) - 1 - sounding[-1]) / RATE
        # The voice waits this long for the cue; a stale figure would talk over it.
        sounds_ms = int(np.ceil((sounding[-1] + 1) * 1000 / RATE))
        if sounds_ms != SOUNDING_MS.get(name):
            faults.append(f"{name}: sounds {sounds_ms} ms, cues.tsv says {SOUNDING_MS.get(name)}")
        if tail < SILENT_TAIL:
            faults.append(f"{name}: {tail:.3f} s of trailing silence, wanted {SILENT_TAIL}")
        faults += [f"{name} {f}" for f in fade_faults(x)]
        click, at = worst_click(s)
        if click > CLICK_RATIO:
            faults.append(f"{name}: click at {at / RATE:.4f} s ({click:.0f} x the local residual)")
        loudness[name] = 20 * np.log10(np.sqrt(np.mean(x ** 2)) / 32768)
        step = np.abs(np.diff(x))
        ms = RATE // 1000
        figures.append(f"{name:12s} {loudness[name]:6.2f} dB  peak {np.abs(x).max():5.0f}  "
                       f"largest step in first/last ms {step[:ms].max():4.0f}/{step[-ms:].max():.0f}"
                       f"  worst click {click:4.1f}  silence {tail:.3f} s")
    if loudness and max(loudness.values()) - min(loudness.values()) > LOUDNESS_SPREAD:
        faults.append(f"loudness spread {max(loudness.values()) - min(loudness.values()):.2f} dB: "
                      + ", ".join(f"{k} {v:.1f}" for k, v in loudness.items()))
    return faults, figures


def main():
    pics = catalogue()
    expected = {"main.Icon.png"}
    for pic in pics:
        ext = "gif" if pic.fmt == "gif" else "bmp"
        path = os.path.join(PICTURES, f"{pic.name}.{ext}")
        expected.add(os.path.basename(path))
        if not os.path.exists(path):
            fail(f"missing {path}")
        img = Image.open(path)
        if img.size != (pic.w, pic.h):
            fail(f"{path}: size {img.size}, wanted {(pic.w, pic.h)}")
        if pic.fmt == "bmp" and (img.mode != "RGB" or bmp_bits(path) != 24):
            fail(f"{path}: not a 24-bit bitmap")
        if pic.fmt == "bmp256" and (img.mode != "P" or bmp_bits(path) != 8):
            fail(f"{path}: not a 256-colour bitmap")
        if pic.fmt == "gif":
            check_gif(path)
            idx = np.array(img)
            if not (idx == TRANSPARENT_INDEX).any():
                fail(f"{path}: no transparent pixel")
        two = Image.open(os.path.join(PICTURES, "2x", f"{pic.name}.png"))
        if two.size != (2 * pic.w, 2 * pic.h):
            fail(f"2x/{pic.name}.png: size {two.size}")
        if two.mode != ("RGBA" if pic.fmt == "gif" else "RGB"):
            fail(f"2x/{pic.name}.png: mode {two.mode}")
    icon = Image.open(os.path.join(PICTURES, "main.Icon.png"))
    if icon.size != (48, 48) or icon.mode != "P":
        fail("main.Icon.png: wanted a 48 x 48 palette image")
    rgba = np.array(icon.convert("RGBA"))
    if rgba[0, 0, 3] != 0 or rgba[24, 24, 3] != 255:
        fail("main.Icon.png: corners must be transparent and the middle opaque")
    if Image.open(os.path.join(PICTURES, "2x", "main.Icon.png")).size != (256, 256):
        fail("2x/main.Icon.png: wanted 256 x 256")
    extra = set(f for f in os.listdir(PICTURES) if not os.path.isdir(os.path.join(PICTURES, f)))
    if extra != expected:
        fail(f"unexpected or missing files: {sorted(extra ^ expected)}")
    faults, _ = check_sounds(os.path.join(HERE, "sounds"))
    if faults:
        fail("; ".join(faults))
    faults, phrases = check_voice()
    if faults:
        fail("; ".join(faults))
    print(f"check: {len(pics)} pictures, the icon, {len(SOUNDS)} sounds and {len(phrases)} phrases"
          " are in order")


if __name__ == "__main__":
    main()
