# SPDX-License-Identifier: GPL-3.0-or-later
"""The spoken phrases as a child's ear meets them, in CI.

The files: every line of assets/catalogue/phrases.tsv has its WAV in assets/voice/, in
the format, loudness, lead-in and end that assets/check.py holds
them to after a render; a file replaced by hand is held to the same.

Pace: a child follows speech at about 120 to 150 words a minute, as an adult
reads to them. Every phrase of four words or more is timed from its first to
its last sound (its pauses count, the silence around it does not): the
median at most 160 words a minute, none faster than 190.

Intelligibility: a speech recogniser (pocketsphinx with its US English model)
stands in for a listener. The number words are the game's core, so each
alone must be heard as exactly itself by a recogniser that knows only the ten
(a grammar of one | two | ... | ten), as a child who knows the numbers
listens; and inside every sentence that says one, with the sentence's other
words given and any number allowed in its place, the recogniser must pick
the number that was said. Over the whole table, with the full language
model, the word error rate must stay at or under 10 %. The recogniser learnt
from adults reading quickly, so its open score alone would punish a slower
voice: the number words are judged by that choice, the rest by ear.

The other languages: every phrase of every translation as the build
finished it (build-voice/<code>/, which the desktop's Ogg Opus and the
page's MP3 are made from) held to the same figures as the English files, and
to the English voice's pace counted in syllables, since words are longer in
one language than in another: the median at most 3.8 syllables a second,
none faster than 5. The desktop's files (build/voice/<code>/) decoded back
are each as long and as loud as what they were made from.

Run: /usr/bin/python3 voice_test.py [-v] [WordErrorsTest FilesTest PaceTest IntelligibilityTest]
     TALLOWBY_LANGUAGE_VOICES=build/voice /usr/bin/python3 voice_test.py LanguagesTest
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
sys.path.insert(0, ASSETS)

from voice import CACHE, LANGUAGES, ONSET_DB, RATE, read_table, translated  # noqa: E402
from voice_check import LONGEST_TRANSLATED, LOUDNESS_SPREAD, check_voice, loudness_db, read_wav, sounding  # noqa: E402

# The phrases as the desktop plays them, or another folder of the same WAV
# files (the web edition's MP3 phrases decoded back, by web_voice.sh).
VOICE = os.environ.get("TALLOWBY_VOICE_DIR", os.path.join(ASSETS, "voice"))
MODEL = "/usr/share/pocketsphinx/model/en-us"
WORST_WER = 0.10
PACE_WORDS = 4        # phrases this long or longer are timed
PACE_MEDIAN = 160     # words a minute, over those phrases
PACE_FASTEST = 190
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


def spoken_words(text):
    """The words as the table spells them, lower case, without punctuation or pause marks."""
    return "".join(c if c.isalnum() or c == "'" else " " for c in text.lower()).split()


def numbered(name):
    """N of a name ending in -N.wav ("matching-find-5.wav" -> 5), or None."""
    stem = name[:-len(".wav")].rsplit("-", 1)
    return int(stem[1]) if len(stem) == 2 and stem[1].isdigit() else None


def number_places(name, text):
    """The sentence's words, and the places that say a number in it: any of the
    ten number words, and "no" in a phrase for none ("picking-picked-0.wav")."""
    said = spoken_words(text)
    places = [i for i, w in enumerate(said) if w in NUMBER_WORDS or (w == "no" and numbered(name) == 0)]
    return said, places


def forced_choice_table(table):
    """One grammar per sentence shape and the phrases of that shape, for every
    phrase that says a number: [(grammar's JSGF rule, [(name, words)])].

    A shape is the sentence with its number places open; each place allows
    the ten number words, and "no" where a phrase of that shape says it.
    """
    shapes = {}
    for name, text in table:
        said, places = number_places(name, text)
        if not places:
            continue
        shape = tuple("<n>" if i in places else w for i, w in enumerate(said))
        shapes.setdefault(shape, []).append((name, said, places))
    rules = []
    for shape, phrases in shapes.items():
        choices = list(NUMBER_WORDS) + (["no"] if any(said[i] == "no" for _, said, places in phrases
                                                      for i in places) else [])
        slot = "(" + " | ".join(choices) + ")"
        rule = " ".join(slot if w == "<n>" else w for w in shape)
        rules.append((rule, [(name, said) for name, said, _ in phrases]))
    return rules


def speech_seconds(path):
    """How long the phrase speaks: from its first to its last sample at least
    ONSET_DB loud. Pauses inside count; the lead-in and the silence after do not."""
    s, form = read_wav(path)
    loud = np.flatnonzero(np.abs(s) >= 32768 * 10 ** (ONSET_DB / 20))
    return (loud[-1] + 1 - loud[0]) / form[2] if len(loud) else 0.0


def pace_table(table, folder):
    """(name, words, seconds of speech, words a minute) of every phrase of PACE_WORDS or more."""
    rows = []
    for name, text in table:
        n = len(spoken_words(text))
        if n >= PACE_WORDS:
            seconds = speech_seconds(os.path.join(folder, name))
            rows.append((name, n, seconds, 60 * n / seconds if seconds else float("inf")))
    return rows


class SentenceShapesTest(unittest.TestCase):
    """The forced choice's table, built from the phrase table, checked on a few lines."""

    def test_each_shape_opens_its_number_places(self):
        table = [("matching-find-5.wav", "Find the number, five."), ("matching-find-8.wav", "Find the number, eight."),
                 ("picking-picked-0.wav", "You picked up no apples."), ("picking-picked-3.wav", "You picked up three apples."),
                 ("picking-put-apples-1.wav", "Please put one apple in the box."),
                 ("ordering-instruction.wav", "Put them in order, from one to ten."),
                 ("menu-about.wav", "About."), ("ordering-in-place-2.wav", "No, two are.")]
        choice = "(" + " | ".join(NUMBER_WORDS) + ")"
        with_no = "(" + " | ".join(NUMBER_WORDS + ["no"]) + ")"
        self.assertEqual(forced_choice_table(table), [
            (f"find the number {choice}", [("matching-find-5.wav", "find the number five".split()),
                                           ("matching-find-8.wav", "find the number eight".split())]),
            # "no" only where a phrase of the shape says it for none.
            (f"you picked up {with_no} apples", [("picking-picked-0.wav", "you picked up no apples".split()),
                                                 ("picking-picked-3.wav", "you picked up three apples".split())]),
            (f"please put {choice} apple in the box", [("picking-put-apples-1.wav",
                                                         "please put one apple in the box".split())]),
            # "to" is not "two": places are found by spelling, not by sound.
            (f"put them in order from {choice} to {choice}",
             [("ordering-instruction.wav", "put them in order from one to ten".split())]),
            (f"no {choice} are", [("ordering-in-place-2.wav", "no two are".split())]),
        ])

    def test_pause_marks_are_not_words(self):
        self.assertEqual(spoken_words("Find the number, | eight."), "find the number eight".split())
        self.assertEqual(spoken_words("Uh oh! Some numbers..."), "uh oh some numbers".split())


class FilesTest(unittest.TestCase):
    def test_every_phrase_is_there_and_plays_like_a_cue(self):
        faults, figures = check_voice()
        self.assertEqual(faults, [], "\n".join(figures))
        self.assertEqual(len(figures), len(read_table()))


class PaceTest(unittest.TestCase):
    def test_phrases_go_at_a_childs_pace(self):
        rows = pace_table(read_table(), VOICE)
        for name, n, seconds, wpm in sorted(rows, key=lambda r: r[3]):
            print(f"{name:30s} {n:2d} words  {seconds:5.2f} s  {wpm:5.0f} words a minute", file=sys.stderr)
        paces = [wpm for *_, wpm in rows]
        median = float(np.median(paces))
        print(f"{len(rows)} phrases: median {median:.0f}, fastest {max(paces):.0f} words a minute",
              file=sys.stderr)
        self.assertLessEqual(median, PACE_MEDIAN)
        self.assertEqual([(name, round(wpm)) for name, _, _, wpm in rows if wpm > PACE_FASTEST], [])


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


def heard(decoder, path, spelt=False):
    """What the recogniser hears in the WAV file, resampled to its 16 kHz.

    A quiet, fixed noise floor stands in for the room: the recogniser's front end
    takes logarithms of band energies, and the files' digital silence is no
    sound a listener ever hears. Words come as words() writes them, or as
    spelt by the recogniser when spelt is set (a grammar's own words).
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
    if not hyp:
        return []
    return hyp.hypstr.split() if spelt else words(hyp.hypstr)


# A syllable is a group of vowel letters, near enough in every language of
# the game to compare paces ("number" two, "číslo" two, "число" two).
VOWELS = re.compile(r"[aeiouyáéíóúůýěàèìòùäöüâêîôûãõœëïаеёиоуыэюя]+")
SYLLABLES_MEDIAN = 3.8  # a second, over the phrases of PACE_WORDS or more
SYLLABLES_FASTEST = 5.0


def syllables(text, language):
    words = spoken_words(text)
    if language == "fr":
        # French writes an e it does not say at a word's end ("nombres",
        # "cueillette"): it is no syllable where the word has another.
        words = [re.sub(r"(?<=[^aeiouyéèêàâîôû])e(s|nt)?$", "", w) if len(VOWELS.findall(w)) > 1 else w
                 for w in words]
    return sum(len(VOWELS.findall(w)) for w in words)


class LanguagesTest(unittest.TestCase):
    """Each language's phrases: the finished sounds as assets/voice.py left
    them for the builds, and the desktop's Ogg Opus made from them."""

    @classmethod
    def setUpClass(cls):
        cls.built = os.environ.get("TALLOWBY_LANGUAGE_VOICES")
        if not cls.built:
            raise unittest.SkipTest("TALLOWBY_LANGUAGE_VOICES names no build's voice folder")

    def test_every_language_speaks_every_phrase_like_the_english_voice(self):
        table = read_table()
        for code in sorted(LANGUAGES):
            with self.subTest(language=code):
                finished = os.path.join(CACHE, code)
                faults, figures = check_voice(finished, longest=LONGEST_TRANSLATED)
                self.assertEqual(faults, [], "\n".join(figures))
                self.assertEqual(len(figures), len(table))
                rates = []
                for name, text in translated(table, code):
                    if len(spoken_words(text)) >= PACE_WORDS:
                        rates.append((syllables(text, code) / speech_seconds(os.path.join(finished, name)), name))
                median = float(np.median([r for r, _ in rates]))
                print(f"{code}: median {median:.2f}, fastest {max(rates)[0]:.2f} syllables a second"
                      f" ({max(rates)[1]})", file=sys.stderr)
                self.assertLessEqual(median, SYLLABLES_MEDIAN)
                self.assertEqual([(name, round(r, 2)) for r, name in rates if r > SYLLABLES_FASTEST], [])

    def test_the_desktop_plays_each_phrase_as_it_was_finished(self):
        """Every phrase as Ogg Opus, no other file, each as long and as loud
        as its finished sound: encoding drops or shifts nothing."""
        table = [name for name, _ in read_table()]
        for code in sorted(LANGUAGES):
            folder = os.path.join(self.built, code)
            with self.subTest(language=code), tempfile.TemporaryDirectory() as into:
                self.assertEqual(sorted(os.listdir(folder)), sorted(n[:-len(".wav")] + ".opus" for n in table))
                for name in table:
                    decoded = os.path.join(into, name)
                    subprocess.run(["opusdec", "--quiet", "--rate", str(RATE),
                                    os.path.join(folder, name[:-len(".wav")] + ".opus"), decoded], check=True)
                    heard, _ = read_wav(decoded)
                    made, _ = read_wav(os.path.join(CACHE, code, name))
                    self.assertLessEqual(abs(len(heard) - len(made)), RATE // 100, f"{code}/{name}")
                    # No further than the English phrases may be from one another.
                    self.assertLessEqual(abs(loudness_db(sounding(heard)[0]) - loudness_db(sounding(made)[0])),
                                         LOUDNESS_SPREAD, f"{code}/{name}")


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

    def test_every_number_is_heard_in_its_sentence(self):
        """Each sentence under a grammar of its own shape: the number that was
        said must win over every other number in its place."""
        rules = forced_choice_table(read_table())
        self.assertTrue(rules)
        with tempfile.TemporaryDirectory() as folder:
            heard_right = 0
            for index, (rule, phrases) in enumerate(rules):
                grammar = os.path.join(folder, f"shape{index}.gram")
                with open(grammar, "w", encoding="ascii") as f:
                    f.write(f"#JSGF V1.0;\ngrammar shape;\npublic <sentence> = {rule};\n")
                decoder = recogniser(grammar)
                for name, said in phrases:
                    with self.subTest(phrase=name):
                        got = heard(decoder, os.path.join(VOICE, name), spelt=True)
                        heard_right += got == said
                        self.assertEqual(got, said)
            total = sum(len(p) for _, p in rules)
            print(f"numbers heard in their sentences: {heard_right} of {total}", file=sys.stderr)

    def test_the_phrases_are_understood(self):
        errors = sum(e for *_, e in self.results)
        total = sum(len(ref) for _, ref, _, _ in self.results)
        print(f"word error rate {errors}/{total} = {errors / total:.1%}", file=sys.stderr)
        self.assertLessEqual(errors / total, WORST_WER)


if __name__ == "__main__":
    unittest.main()
