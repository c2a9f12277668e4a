#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens at a private sound server's null sink and tells what was played
and when.

  listen.py record OUT.raw             (until killed with SIGTERM)
      records the sink's monitor, 22.05 kHz mono 16-bit, with parec; writes
      OUT.raw and OUT.raw.clock: the CLOCK_MONOTONIC time in ns of the first
      sample, from the earliest-arriving block (the least delayed one)
  listen.py find OUT.raw FILE.wav...
      finds each file's sound in the recording by cross-correlation and
      prints "name start_ms end_ms score" per file found (score 0..1), in
      the order heard; times from the recording's start
  listen.py onsets OUT.raw
      prints the start of each stretch of sound after at least 0.5 s of
      silence, in ms from the recording's start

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
    first, total = None, 0
    with open(out, "wb") as f:
        while not stop:
            block = os.read(parec.stdout.fileno(), 4096)
            now = time.monotonic_ns()
            if not block:
                break
            f.write(block)
            f.flush()  # the recording is there as soon as it is heard
            total += len(block) // 2
            # The block's last sample was captured no later than now: the
            # least delayed block gives the best start.
            start = now - total * 1_000_000_000 // RATE
            first = start if first is None else min(first, start)
    parec.terminate()
    parec.wait()
    with open(out + ".clock", "w") as f:
        f.write(f"{first}\n")


def load_raw(path):
    return np.fromfile(path, dtype="<i2").astype(np.float64)


def load_wav(path):
    with wave.open(path) as w:
        assert w.getsampwidth() == 2
        y = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64)
        if w.getnchannels() > 1:
            y = y.reshape(-1, w.getnchannels()).mean(axis=1)
        if w.getframerate() != RATE:
            n = int(round(len(y) * RATE / w.getframerate()))
            y = np.interp(np.linspace(0, len(y) - 1, n), np.arange(len(y)), y)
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


def onsets(raw, silence_ms=500):
    y = np.abs(load_raw(raw))
    loud = np.flatnonzero(y >= ONSET)
    starts, last = [], None
    for i in loud:
        if last is None or (i - last) * 1000 / RATE >= silence_ms:
            starts.append(i * 1000 / RATE)
        last = i
    return starts


def main(argv):
    if argv[1] == "record":
        record(argv[2])
    elif argv[1] == "find":
        for name, start, end, score in find_all(argv[2], argv[3:]):
            print(f"{name} {start:.1f} {end:.1f} {score:.2f}")
    elif argv[1] == "onsets":
        for start in onsets(argv[2]):
            print(f"{start:.1f}")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
