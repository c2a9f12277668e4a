# SPDX-License-Identifier: GPL-3.0-or-later
"""The translations' template (catalogue/po/tallowby.pot), made from what the
game shows and says: the windows' texts (TEXTS, a table the build writes with
tests/tools/text_table.cpp), what a screen reader says of each picture
(catalogue/pictures.tsv) and the voice's phrases (catalogue/phrases.tsv).

Each entry tells its translator where the text appears and how much room it
has; a text shown in several places lists each. The voice's phrases carry
the context "voice": they are said, not shown, and a sentence with a number
is a line of its own for each number, so that each language words it as its
grammar asks (the number word agrees with what it counts).

    python3 assets/po.py TEXTS.tsv OUT.pot
    python3 assets/po.py --check LANG.po...   every entry translated, none left in English
"""
import csv
import os
import re
import sys

import tables

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOGUE = os.path.join(HERE, "catalogue")

HEADER = [
    "# The translations' template of Tallowby: made by assets/po.py from the",
    "# windows' tables and assets/catalogue/, never edited by hand.",
    "# This file is distributed under the same license as Tallowby.",
    'msgid ""',
    'msgstr ""',
    *(
        f'"{field}\\n"'
        for field in [
            "Project-Id-Version: Tallowby",
            "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE",
            "Last-Translator: FULL NAME <EMAIL@ADDRESS>",
            "Language-Team: LANGUAGE <LL@li.org>",
            "Language: ",
            "MIME-Version: 1.0",
            "Content-Type: text/plain; charset=UTF-8",
            "Content-Transfer-Encoding: 8bit",
        ]
    ),
]

# Pixels a line of text takes at a font's size in points: 96 dots per inch,
# and the line spacing of the game's sans serif font.
LINE = 96 / 72 * 1.15


def quoted(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t").replace("\n", "\\n")
    return f'"{escaped}"'


def points(value):
    return f"{float(value):g}"


def where_shown(row):
    """One comment line: the window, the widget, its box and its font."""
    if row["kind"] == "front end":
        return row["caption"]
    window = f'the window "{row["caption"]}" ({row["window"]})'
    if row["kind"] == "caption":
        return f"The title of {window}."
    width, height = int(row["width"]), int(row["height"])
    if row["points"] == "-":
        font, lines = "the system's font", ""
    else:
        size = float(row["points"])
        font = f"{points(size)} pt{' bold' if row['bold'] == 'bold' else ''}"
        room = max(1, int(height / (size * LINE) + 0.01))
        lines = f", room for {room} line{'s' if room > 1 else ''}"
    return f"In {window}, {row['kind']} {row['widget']}: a box {width} x {height} px, {font}{lines}."


def window_entries(texts_path):
    with open(texts_path, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE):
            yield None, row["text"], where_shown(row)


def spoken_entries():
    for row in tables.pictures():
        yield None, row.spoken, f"What a screen reader says of the picture {row.name}."


def voice_entries():
    """The phrases, each with the table's note on its group."""
    note = []
    with open(os.path.join(CATALOGUE, "phrases.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                note = []
            elif line.startswith("#"):
                note.append(line.lstrip("# ").strip())
            else:
                name, words = line.split("\t")
                group = " ".join(note)
                said = f"Said by the voice: voice/{name}."
                yield "voice", words, said + (f" {group}" if group else "")


def entries(texts_path):
    """(context, text) -> comment lines, in the order first met."""
    found = {}
    sources = [window_entries(texts_path), spoken_entries(), voice_entries()]
    for source in sources:
        for context, text, comment in source:
            comments = found.setdefault((context, text), [])
            if comment not in comments:
                comments.append(comment)
    return found


def template(texts_path):
    out = list(HEADER)
    for (context, text), comments in entries(texts_path).items():
        out.append("")
        out.extend(f"#. {c}" for c in comments)
        if context:
            out.append(f"msgctxt {quoted(context)}")
        out.append(f"msgid {quoted(text)}")
        out.append('msgstr ""')
    return "\n".join(out) + "\n"


# What stays as it is in every language: the game's name, its maker's, and
# the codes of the three counting goals.
NAMES = re.compile(r"Tallowby|Rererezezado|\bN[123]\b")


# A translator's note that a text is the same word in the language too.
SAME = "# the same in this language"


def read_po(path):
    """(context, English, translation, the same on purpose) of each entry but
    the header, as msgfmt has already checked the file's form."""
    entries, entry, field, same = [], {}, None, False
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line == SAME:
                same = True
            if line.startswith("#") or not line:
                continue
            if line.startswith('"'):
                entry[field] += rest_of(line)
                continue
            keyword, _, rest = line.partition(" ")
            if keyword in ("msgctxt", "msgid") and "msgstr" in entry:
                entries.append(entry)
                entry = {}
            if keyword in ("msgctxt", "msgid") and "same" not in entry:
                entry["same"], same = same, False
            field = keyword
            entry[field] = rest_of(rest)
    entries.append(entry)
    return [(e.get("msgctxt"), e["msgid"], e.get("msgstr", ""), e["same"]) for e in entries if e.get("msgid")]


ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def rest_of(quoted_text):
    """A quoted PO string's contents, its escapes undone."""
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), quoted_text.strip()[1:-1])


def check(path):
    """Faults of one translation, in words."""
    faults = []
    for context, english, translated, same in read_po(path):
        where = f"{os.path.basename(path)}: {context + ': ' if context else ''}{english!r}"
        if not translated:
            faults.append(f"{where} has no translation")
        elif translated.strip() == english.strip() and re.search(r"[A-Za-z]{2,}", NAMES.sub("", english)):
            if not same:
                faults.append(f'{where} is left in English (a line "{SAME}" above it says it is meant)')
    return faults


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "--check":
        faults = [fault for path in sys.argv[2:] for fault in check(path)]
        print("\n".join(faults) or f"{len(sys.argv) - 2} translations: every entry translated")
        sys.exit(1 if faults else 0)
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    text = template(sys.argv[1])
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
