#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""listen.py on a made-up recording, where what was played is known: a cue
heard whole, the same cue with a hole in it and with its first samples
missing, and a phrase cut short, at known places and times. Run with Debian's python3 (numpy)."""
import os
import sys
import tempfile
import unittest
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import listen  # noqa: E402

RATE = listen.RATE


def write_wav(path, y, rate):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(np.round(y).astype("<i2").tobytes())


class FindTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        d = cls.dir.name
        rng = np.random.default_rng(7)
        # A cue at the cues' rate: a decaying noise burst, 300 ms.
        n = int(0.3 * 44100)
        cue = rng.standard_normal(n) * 8000 * np.exp(-np.arange(n) / (0.15 * 44100))
        cls.cue = os.path.join(d, "cue.wav")
        write_wav(cls.cue, cue, 44100)
        # A phrase at the recording's rate, 1 s, after 40 ms of silence.
        phrase = np.concatenate([np.zeros(int(0.04 * RATE)), rng.standard_normal(RATE) * 6000])
        cls.phrase = os.path.join(d, "phrase.wav")
        write_wav(cls.phrase, phrase, RATE)

        heard_cue = listen.load_wav(cls.cue)
        hole = heard_cue.copy()
        hole[int(0.1 * RATE):int(0.1 * RATE) + int(0.012 * RATE)] = 0  # 12 ms
        late = heard_cue.copy()
        late[:int(0.003 * RATE)] = 0
        # The same, the last 1 ms of a phrase it cut off still heard at its start.
        late_after = late.copy()
        late_after[:int(0.001 * RATE)] = rng.standard_normal(int(0.001 * RATE)) * 6000
        # At 1 s the cue whole, at 2 s with the hole, at 3 s the phrase cut
        # after a third of its sound, at 4 s the cue without its first 3 ms,
        # at 5 s the same after the phrase's last 1 ms; half as loud as the files.
        y = np.zeros(6 * RATE)
        for at, sound in ((1, heard_cue), (2, hole), (3, phrase[:int(0.04 * RATE) + RATE // 3]), (4, late),
                          (5, late_after)):
            y[at * RATE:at * RATE + len(sound)] += sound / 2
        cls.raw = os.path.join(d, "heard.raw")
        y.astype("<i2").tofile(cls.raw)
        # Blocks of 1000 samples arriving as they were recorded, the
        # realtime clock 5 s ahead of the monotonic one.
        with open(cls.raw + ".clock", "w") as clock:
            for total in range(1000, len(y) + 1, 1000):
                mono = 10 ** 9 + total * 10 ** 9 // RATE
                clock.write(f"{mono} {total} {mono + 5 * 10 ** 9}\n")

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_a_cue_whole_with_a_hole_and_begun_late(self):
        found = listen.find_all(self.raw, [self.cue], gaps=True)
        self.assertEqual([round(f[1]) for f in found], [1000, 2000, 4000, 5000])
        whole, holed, late, late_after = found
        self.assertGreater(whole[3], 0.99)
        self.assertEqual(whole[4], (0.0, 0.0))
        # Still matched well, but the hole is there, within a window's width.
        self.assertGreater(holed[3], 0.9)
        self.assertAlmostEqual(holed[4][0], 12, delta=2)
        self.assertEqual(holed[4][1], 0.0)
        self.assertEqual(late[4][0], 0.0)
        self.assertAlmostEqual(late[4][1], 3, delta=2)
        # Begun late after what it cut off: its beginning missing, no hole.
        self.assertEqual(late_after[4][0], 0.0)
        self.assertAlmostEqual(late_after[4][1], 2, delta=2)

    def test_a_phrase_cut_short_is_found_by_its_head(self):
        self.assertEqual(listen.find_all(self.raw, [self.phrase]), [])
        found = listen.find_all(self.raw, [self.phrase], head_ms=200)
        self.assertEqual(len(found), 1)
        self.assertAlmostEqual(found[0][1], 3040, delta=1)

    def test_times_on_either_clock(self):
        k = 2 * RATE
        self.assertAlmostEqual(listen.sample_times(self.raw)(k) / 1e9, 3.0, delta=1e-3)
        self.assertAlmostEqual(listen.sample_times(self.raw, "realtime")(k) / 1e9, 8.0, delta=1e-3)


if __name__ == "__main__":
    unittest.main()
