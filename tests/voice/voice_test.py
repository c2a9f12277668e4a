# SPDX-License-Identifier: GPL-3.0-or-later
"""The spoken phrases as a child's ear meets them, in CI.

The files: every line of assets/catalogue/phrases.tsv has its WAV in assets/voice/, in
the format, loudness, lead-in and trailing silence that assets/check.py holds
them to after a render; a file replaced by hand is held to the same.

Intelligibility: a speech recogniser (pocketsphinx with its US English model)
stands in for a listener. The number words are the game's core, so each
alone must be heard as exactly itself by a recogniser that knows only the ten
(a grammar of one | two | ... | ten), as a child who knows the numbers
listens. Over the whole table, with the full language model, the word error
rate must stay at or under 15 %.

Run: /usr/bin/python3 voice_test.py [-v] [WordErrorsTest FilesTest IntelligibilityTest]
"""
import os
import subprocess
import sys
import tempfile
import unittest

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
sys.path.insert(0, ASSETS)

from voice import read_table  # noqa: E402
from voice_check import check_voice  # noqa: E402

# The phrases as the desktop plays them, or another folder of the same WAV
# files (the web edition's MP3 phrases decoded back, by web_voice.sh).
VOICE = os.environ.get("TALLOWBY_VOICE_DIR", os.path.join(ASSETS, "voice"))
MODEL = "/usr/share/pocketsphinx/model/en-us"
WORST_WER = 0.15
PAD = "0.3"           # s of room before and after, as the game plays a phrase
ROOM_DB = -70.0       # dB of full scale: a quiet room
NUMBER_WORDS = "one two three four five six seven eight nine ten".split()


# Words that sound the same: a listener hears "four apples" whichever way the
# recogniser spells it, so both sides are compared in one spelling.
HOMOPHONES = {"for": "four", "to": "two", "too": "two", "won": "one", "ate": "eight", "know": "no"}


def words(text):
    """Lower-case words without punctuation, as the recogniser writes them, homophones as one."""
    kept = "".join(c if c.isalnum() or c == "'" else " " for c in text.lower())
    return [HOMOPHONES.get(w, w) for w in kept.split()]


def word_errors(ref, hyp):
    """Substitutions, insertions and deletions that turn ref into hyp (word lists)."""
    row = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, row[0] = row[0], i
        for j, h in enumerate(hyp, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (r != h))
    return row[-1]


class WordErrorsTest(unittest.TestCase):
    def test_counts_each_kind_of_error(self):
        for ref, hyp, errors in [
            ("put three apples in the box", "put three apples in the box", 0),
            ("put three apples in the box", "the three apples in the box", 1),   # substitution
            ("find five", "find", 1),                                            # deletion
            ("ten", "ten and", 1),                                               # insertion
            ("one two three", "three two one", 2),
            ("correct", "", 1),
        ]:
            with self.subTest(ref=ref, hyp=hyp):
                self.assertEqual(word_errors(ref.split(), hyp.split()), errors)

    def test_words_drop_punctuation_and_case_and_spell_homophones_alike(self):
        self.assertEqual(words("Uh oh! Some numbers are not on the line yet."),
                         "uh oh some numbers are not on the line yet".split())
        self.assertEqual(words("Put four apples in the box."), words("put for apples in the box"))
        self.assertNotEqual(words("Find two."), words("find ten"))


class FilesTest(unittest.TestCase):
    def test_every_phrase_is_there_and_plays_like_a_cue(self):
        faults, figures = check_voice()
        self.assertEqual(faults, [], "\n".join(figures))
        self.assertEqual(len(figures), len(read_table()))


def recogniser(grammar=None):
    """The full language model's recogniser, or one that hears only the JSGF grammar."""
    from pocketsphinx import Decoder
    config = Decoder.default_config()
    config.set_string("-hmm", os.path.join(MODEL, "en-us"))
    if grammar:
        config.set_string("-jsgf", grammar)
    else:
        config.set_string("-lm", os.path.join(MODEL, "en-us.lm.bin"))
    config.set_string("-dict", os.path.join(MODEL, "cmudict-en-us.dict"))
    config.set_string("-logfn", os.devnull)
    return Decoder(config)


def heard(decoder, path):
    """What the recogniser hears in the WAV file, resampled to its 16 kHz.

    A quiet, fixed noise floor stands in for the room: the recogniser's front end
    takes logarithms of band energies, and the files' digital silence is no
    sound a listener ever hears.
    """
    pcm = subprocess.run(["sox", "-R", path, "-t", "raw", "-e", "signed-integer", "-b", "16",
                          "-c", "1", "-r", "16000", "-", "pad", PAD, PAD],
                         check=True, capture_output=True).stdout
    samples = np.frombuffer(pcm, dtype="<i2").astype(np.float64)
    samples += np.random.default_rng(0).normal(0, 32768 * 10 ** (ROOM_DB / 20), len(samples))
    decoder.start_utt()
    decoder.process_raw(np.clip(np.rint(samples), -32768, 32767).astype("<i2").tobytes(), False, True)
    decoder.end_utt()
    hyp = decoder.hyp()
    return words(hyp.hypstr) if hyp else []


class IntelligibilityTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.decoder = recogniser()
        cls.results = []
        for name, text in read_table():
            ref = words(text)
            hyp = heard(cls.decoder, os.path.join(VOICE, name))
            cls.results.append((name, ref, hyp, word_errors(ref, hyp)))
        for name, ref, hyp, errors in cls.results:
            print(f"{name:30s} {errors}/{len(ref)}  {' '.join(hyp)}", file=sys.stderr)

    def test_every_number_word_is_heard_as_itself_among_the_ten(self):
        with tempfile.TemporaryDirectory() as folder:
            grammar = os.path.join(folder, "numbers.gram")
            with open(grammar, "w", encoding="ascii") as f:
                f.write("#JSGF V1.0;\ngrammar numbers;\npublic <number> = " + " | ".join(NUMBER_WORDS) + ";\n")
            decoder = recogniser(grammar)
            for n, word in enumerate(NUMBER_WORDS, 1):
                with self.subTest(word=word):
                    self.assertEqual(heard(decoder, os.path.join(VOICE, f"number-{n}.wav")),
                                     words(word))

    def test_the_phrases_are_understood(self):
        errors = sum(e for *_, e in self.results)
        total = sum(len(ref) for _, ref, _, _ in self.results)
        print(f"word error rate {errors}/{total} = {errors / total:.1%}", file=sys.stderr)
        self.assertLessEqual(errors / total, WORST_WER)


if __name__ == "__main__":
    unittest.main()
