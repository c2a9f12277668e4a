# SPDX-License-Identifier: GPL-3.0-or-later
"""The catalogue's tables in catalogue/, typed once and read here by the
render steps and their checks (the build reads them too, in
cmake/catalogue.cmake)."""
import os
from collections import namedtuple

HERE = os.path.dirname(os.path.abspath(__file__))

PictureRow = namedtuple("PictureRow", "name width height format holders spoken")
CueRow = namedtuple("CueRow", "constant file when sounds")


def _rows(table, columns):
    path = os.path.join(HERE, "catalogue", table)
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != columns:
                raise ValueError(f"{table}:{number}: {len(fields)} fields where {columns} belong")
            yield fields


def pictures():
    """Every catalogue picture, in the table's order."""
    return [PictureRow(n, int(w), int(h), f, holders.split(), spoken)
            for n, w, h, f, holders, spoken in _rows("pictures.tsv", 6)]


def cues():
    """The six cues, in the table's order."""
    return [CueRow(c, f, w, int(ms)) for c, f, w, ms in _rows("cues.tsv", 4)]
