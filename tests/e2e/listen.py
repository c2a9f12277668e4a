#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens at a private sound server's null sink and tells what was played
and when.

  listen.py record OUT.raw             (until killed with SIGTERM)
      records the sink's monitor, 22.05 kHz mono 16-bit, with parec; writes
      OUT.raw and OUT.raw.clock: for each block read, the CLOCK_MONOTONIC
      time in ns it arrived and the samples recorded by then
  listen.py find OUT.raw FILE.wav...
      finds each file's sound in the recording by cross-correlation and
      prints "name start_ms end_ms score" per file found (score 0..1), in
      the order heard; times from the recording's start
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

RATE = 22050
ONSET = 10 ** (-40 / 20) * 32768   # speech and cues have begun at this level (assets/voice.py)
QUIET = 10 ** (-55 / 20) * 32768   # and have died away under this one


def record(out):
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
            clock.write(f"{now} {total}\n")
    parec.terminate()
    parec.wait()


def sample_times(raw):
    """A function from sample index to CLOCK_MONOTONIC ns. A block's last
    sample was heard no later than the block arrived, so the least delayed of
    the blocks of the next second bounds each sample best; a local bound
    follows the sound server's clock where it drifts from ours, and past any
    gap in the recording."""
    arrivals = np.loadtxt(raw + ".clock", dtype=np.int64, ndmin=2)
    at, total = arrivals[:, 0].astype(np.float64), arrivals[:, 1]
    bound = at - total * 1e9 / RATE  # each block's bound on the time of sample 0

    def time_of(k):
        first = np.searchsorted(total, k)
        last = np.searchsorted(total, k + RATE)
        return float(np.min(bound[first:max(last, first + 1)])) + k * 1e9 / RATE
    return time_of


def load_raw(path):
    return np.fromfile(path, dtype="<i2").astype(np.float64)


def load_wav(path):
    with wave.open(path) as w:
        assert w.getsampwidth() == 2
        y = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64)
        if w.getnchannels() > 1:
            y = y.reshape(-1, w.getnchannels()).mean(axis=1)
        if w.getframerate() != RATE:
            # Band-limited, as the sound server resamples: what lies above
            # the recording's Nyquist frequency is dropped, not folded back.
            n = int(round(len(y) * RATE / w.getframerate()))
            spectrum = np.fft.rfft(y)[:n // 2 + 1]
            y = np.fft.irfft(spectrum, n) * n / len(y)
    return y


def sounding(y):
    """The file's stretch from its first to its last loud sample."""
    loud = np.flatnonzero(np.abs(y) >= ONSET)
    return y[loud[0]:loud[-1] + 1] if len(loud) else y[:0]


def scores(recording, template):
    """Normalised cross-correlation of template at every offset of recording."""
    n = len(recording) + len(template)
    size = 1 << (n - 1).bit_length()
    corr = np.fft.irfft(np.fft.rfft(recording, size) * np.conj(np.fft.rfft(template, size)), size)
    corr = corr[:len(recording) - len(template) + 1]
    # Energy of the recording under the template at each offset.
    c = np.concatenate([[0.0], np.cumsum(recording ** 2)])
    energy = c[len(template):] - c[:-len(template)]
    return corr / (np.sqrt(np.maximum(energy, 1e-9)) * np.sqrt(np.sum(template ** 2)))


def find_all(raw, files, threshold=0.7):
    """Every place where a file's sound is heard: (name, start ms, end ms, score), in order."""
    y = load_raw(raw)
    found = []
    for path in files:
        t = sounding(load_wav(path))
        if len(t) == 0 or len(t) > len(y):
            continue
        s = scores(y, t)
        # The best places, each at least the file's length from a better one.
        for at in np.argsort(s)[::-1]:
            if s[at] < threshold:
                break
            if all(abs(at - f[0]) >= len(t) for f in found if f[2] == path):
                found.append((int(at), int(at) + len(t), path, float(s[at])))
    found.sort()
    return [(os.path.basename(path), start * 1000 / RATE, end * 1000 / RATE, score)
            for start, end, path, score in found]


def latencies(raw, stamps, files):
    time_of = sample_times(raw)
    heard = [(name, time_of(start * RATE / 1000) / 1e6) for name, start, _, _ in find_all(raw, files)]
    out = []
    for stamp in stamps:
        after = [(at - stamp / 1e6, name) for name, at in heard if at >= stamp / 1e6 - 50]
        out.append(min(after) if after and min(after)[0] <= 3000 else None)
    return out


def main(argv):
    if argv[1] == "record":
        record(argv[2])
    elif argv[1] == "find":
        for name, start, end, score in find_all(argv[2], argv[3:]):
            print(f"{name} {start:.1f} {end:.1f} {score:.2f}")
    elif argv[1] == "latency":
        with open(argv[3]) as f:
            stamps = [int(line) for line in f if line.strip()]
        for found in latencies(argv[2], stamps, argv[4:]):
            print(f"{found[0]:.1f} {found[1]}" if found else "- -")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
