#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens at a private sound server's null sink and tells what was played
and when.

  listen.py record [--rate=HZ] OUT.raw        (until killed with SIGTERM)
      records the sink's monitor, 22.05 kHz (or HZ) mono 16-bit, with
      parec; writes OUT.raw, its rate in OUT.raw.rate, and OUT.raw.clock: for each block read, the CLOCK_MONOTONIC
      time in ns it arrived, the samples recorded by then, and the
      CLOCK_REALTIME time in ns it arrived (which a shell reads without a
      fork, as $EPOCHREALTIME)
  listen.py find [--rate=HZ] [--head=MS] [--gaps] [--clock=monotonic|realtime] OUT.raw FILE.wav...
      finds each file's sound in the recording (resampled to HZ, when
      given, which is quicker for phrases recorded with the cues at 44.1
      kHz) by cross-correlation and
      prints "name start_ms end_ms score" per file found (score 0..1), in
      the order heard; times from the recording's start. --head=MS looks
      for the first MS ms of each file's sound only, so that a phrase cut
      short is found where it began. --gaps adds the longest stretch, in
      ms, heard as silence inside the file's sound (0 when it played
      whole), then the stretch of its beginning not heard; --clock adds the
      time of the start on that clock, in ms
  listen.py latency OUT.raw STAMPS FILE.wav...
      for each moment in STAMPS (CLOCK_MONOTONIC ns, one a line), the ms from
      it to the first sound of the first of the files heard after it, and
      that file's name; "- -" when none is heard within 3 s

Run with Debian's python3 (numpy).
"""
import os
import signal
import subprocess
import sys
import time
import wave

import numpy as np

RATE = 22050  # of the recording, unless it was made at another (OUT.raw.rate)
ONSET = 10 ** (-40 / 20) * 32768   # speech and cues have begun at this level (assets/voice.py)
QUIET = 10 ** (-55 / 20) * 32768   # and have died away under this one


def record(out):
    with open(out + ".rate", "w") as f:
        f.write(f"{RATE}\n")
    parec = subprocess.Popen(["parec", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
                              "--latency-msec=5", "-d", "speaker.monitor"], stdout=subprocess.PIPE)
    stop = []
    signal.signal(signal.SIGTERM, lambda *_: stop.append(1))
    total = 0
    with open(out, "wb") as f, open(out + ".clock", "w") as clock:
        while not stop:
            block = os.read(parec.stdout.fileno(), 4096)
            now = time.monotonic_ns()
            if not block:
                break
            f.write(block)
            f.flush()  # the recording is there as soon as it is heard
            total += len(block) // 2
            clock.write(f"{now} {total} {time.time_ns()}\n")
    parec.terminate()
    parec.wait()


def sample_times(raw, clock="monotonic"):
    """A function from sample index to CLOCK_MONOTONIC (or CLOCK_REALTIME) ns. A block's last
    sample was heard no later than the block arrived, so the least delayed of
    the blocks of the next second bounds each sample best; a local bound
    follows the sound server's clock where it drifts from ours, and past any
    gap in the recording."""
    rate = rate_of(raw)
    arrivals = np.loadtxt(raw + ".clock", dtype=np.int64, ndmin=2)
    at, total = arrivals[:, 2 if clock == "realtime" else 0].astype(np.float64), arrivals[:, 1]
    bound = at - total * 1e9 / rate  # each block's bound on the time of sample 0

    def time_of(k):
        k = k * rate / RATE  # k counts samples at the rate analysed
        first = np.searchsorted(total, k)
        last = np.searchsorted(total, k + rate)
        return float(np.min(bound[first:max(last, first + 1)])) + k * 1e9 / rate
    return time_of


def rate_of(raw):
    """The rate a recording was made at."""
    if os.path.exists(raw + ".rate"):
        with open(raw + ".rate") as f:
            return int(f.read())
    return 22050


def load_raw(path):
    y = np.fromfile(path, dtype="<i2").astype(np.float64)
    # Whole samples again, as recorded: the energies below are differences
    # of running sums, exact only for whole numbers.
    return np.round(resample(y, rate_of(path)))


def resample(y, rate):
    if rate == RATE:
        return y
    # Band-limited, as the sound server resamples: what lies above
    # the recording's Nyquist frequency is dropped, not folded back.
    n = int(round(len(y) * RATE / rate))
    spectrum = np.fft.rfft(y)[:n // 2 + 1]
    return np.fft.irfft(spectrum, n) * n / len(y)


def load_wav(path):
    with wave.open(path) as w:
        assert w.getsampwidth() == 2
        y = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64)
        if w.getnchannels() > 1:
            y = y.reshape(-1, w.getnchannels()).mean(axis=1)
    return resample(y, w.getframerate())


def sounding(y):
    """The file's stretch from its first to its last loud sample."""
    loud = np.flatnonzero(np.abs(y) >= ONSET)
    return y[loud[0]:loud[-1] + 1] if len(loud) else y[:0]


_spectra = {}


def scores(recording, template):
    """Normalised cross-correlation of template at every offset of recording."""
    n = len(recording) + len(template)
    size = 1 << (n - 1).bit_length()
    # The recording's spectrum serves every file of about the same length.
    key = (id(recording), size)
    if key not in _spectra:
        _spectra[key] = np.fft.rfft(recording, size)
    corr = np.fft.irfft(_spectra[key] * np.conj(np.fft.rfft(template, size)), size)
    corr = corr[:len(recording) - len(template) + 1]
    # Energy of the recording under the template at each offset.
    if (id(recording), "energy") not in _spectra:
        _spectra[(id(recording), "energy")] = np.concatenate([[0.0], np.cumsum(recording ** 2)])
    c = _spectra[(id(recording), "energy")]
    energy = c[len(template):] - c[:-len(template)]
    # Under one step of a sample, on average, is silence: nothing matches it.
    return np.where(energy >= len(template), corr, 0.0) / (
        np.sqrt(np.maximum(energy, 1.0)) * np.sqrt(np.sum(template ** 2)))


GAP_MS = 2  # a crackle is a hole of a few ms
LEAD_MS = 5  # a stretch begun this early is the sound begun late, not a hole in it


def holes(heard, template):
    """Where the template sounds and what was heard under it is silent (at
    least 20 dB under the template scaled to the level it was heard at,
    over a 2 ms window): the longest such stretch inside the sound, and the
    one it begins with, in ms. A sound server that starts mixing a new
    stream a little after its first samples leaves the latter; a player
    that falls behind leaves the former."""
    gain = np.dot(heard, template) / np.dot(template, template)
    if gain <= 0:
        return len(template) * 1000 / RATE, 0.0
    w = RATE * GAP_MS // 1000

    def energy(y):
        c = np.concatenate([[0.0], np.cumsum(y ** 2)])
        return c[w:] - c[:-w]
    expected = energy(template) * gain ** 2
    silent = (expected >= w * ONSET ** 2 * gain ** 2) & (energy(heard) < expected / 100)
    edges = np.diff(np.concatenate([[0], silent.astype(np.int8), [0]]))
    starts, ends = np.flatnonzero(edges > 0), np.flatnonzero(edges < 0)
    # The template may be quiet for its first few samples: the stretch it
    # begins with is the one that starts before any window heard sound, or
    # within its first LEAD_MS, where the last of a sound it cut off (a
    # phrase the cue silences) may still be heard before it begins.
    heard_any = np.flatnonzero(~silent & (expected >= w * ONSET ** 2 * gain ** 2))
    first_heard = heard_any[0] if len(heard_any) else len(silent)
    begun = max(first_heard, RATE * LEAD_MS // 1000)
    lead = [e - b for b, e in zip(starts, ends) if b < begun]
    inside = [e - b for b, e in zip(starts, ends) if b >= begun]
    # A hole of n samples leaves n - w + 1 windows wholly inside it.
    ms = [(max(runs) + w - 1) * 1000 / RATE if runs else 0.0 for runs in (inside, lead)]
    return ms[0], ms[1]


def find_all(raw, files, threshold=0.7, head_ms=None, gaps=False):
    """Every place where a file's sound is heard: (name, start ms, end ms,
    score, (hole ms, lead ms) or None), in order."""
    y = load_raw(raw)
    _spectra.clear()
    found = []
    for path in files:
        t = sounding(load_wav(path))
        if head_ms is not None:
            t = t[:int(head_ms * RATE / 1000)]
        if len(t) == 0 or len(t) > len(y):
            continue
        s = scores(y, t)
        # The best places, each at least the file's length from a better one.
        candidates = np.flatnonzero(s >= threshold)
        mine = []
        for at in candidates[np.argsort(s[candidates])[::-1]]:
            if all(abs(at - f) >= len(t) for f in mine):
                mine.append(at)
                gap = holes(y[at:at + len(t)], t) if gaps else None
                found.append((int(at), int(at) + len(t), path, float(s[at]), gap))
    found.sort()
    return [(os.path.basename(path), start * 1000 / RATE, end * 1000 / RATE, score, gap)
            for start, end, path, score, gap in found]


def latencies(raw, stamps, files):
    time_of = sample_times(raw)
    heard = [(name, time_of(start * RATE / 1000) / 1e6) for name, start, *_ in find_all(raw, files)]
    out = []
    for stamp in stamps:
        after = [(at - stamp / 1e6, name) for name, at in heard if at >= stamp / 1e6 - 50]
        out.append(min(after) if after and min(after)[0] <= 3000 else None)
    return out


def main(argv):
    global RATE
    options = {}
    while len(argv) > 2 and argv[2].startswith("--"):
        key, _, value = argv.pop(2)[2:].partition("=")
        options[key] = value
    if "rate" in options:
        RATE = int(options["rate"])
    elif argv[1] != "record" and len(argv) > 2:
        RATE = rate_of(argv[2])
    if argv[1] == "record":
        record(argv[2])
    elif argv[1] == "find":
        head = float(options["head"]) if "head" in options else None
        clock = options.get("clock")
        time_of = sample_times(argv[2], clock) if clock else None
        for name, start, end, score, gap in find_all(argv[2], argv[3:], head_ms=head, gaps="gaps" in options):
            line = f"{name} {start:.1f} {end:.1f} {score:.2f}"
            if gap is not None:
                line += f" {gap[0]:.1f} {gap[1]:.1f}"
            if time_of:
                line += f" {time_of(start * RATE / 1000) / 1e6:.1f}"
            print(line)
    elif argv[1] == "latency":
        with open(argv[3]) as f:
            stamps = [int(line) for line in f if line.strip()]
        for found in latencies(argv[2], stamps, argv[4:]):
            print(f"{found[0]:.1f} {found[1]}" if found else "- -")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
