#!/usr/bin/python3
"""Cuts fonts down to the characters the windows show, renames them as their
licence asks of a modified version, and writes them as WOFF2.

Usage: SubsetFonts.py CHARACTERS_FILE < JOBS.json, where each job is
{"source": TTF, "output": WOFF2, "family": NAME, "style": "Regular" or "Bold"}.
Needs Debian's python3-fonttools and python3-brotli.
"""
import json
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Family, subfamily, unique id, full name, PostScript name, typographic family
# and subfamily: every record that names the face.
NAMING_RECORDS = {1, 2, 3, 4, 6, 16, 17}


def rename(font, family, style):
    names = {
        1: family,
        2: style,
        3: f"{family} {style}",
        4: family if style == "Regular" else f"{family} {style}",
        6: f"{family}-{style}".replace(" ", ""),
        16: family,
        17: style,
    }
    table = font["name"]
    table.names = [record for record in table.names if record.nameID not in NAMING_RECORDS]
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)


def main():
    characters = open(sys.argv[1], encoding="utf-8").read()
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    # Copyright, licence and trademark notices stay with the font.
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 7, 13, 14]
    # The fonts keep the dates they came with: neither the subsetter nor
    # the save writes the time of the build into their head tables.
    options.recalc_timestamp = False
    # Hinting is most of the bytes, and only old Windows honours it; there
    # the real faces are installed anyway.
    options.hinting = False
    # FontForge's own dates, which would only make the bytes differ.
    options.drop_tables += ["FFTM"]
    for job in json.load(sys.stdin):
        font = TTFont(job["source"], recalcTimestamp=False)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=characters)
        subsetter.subset(font)
        rename(font, job["family"], job["style"])
        font.flavor = "woff2"
        font.save(job["output"], reorderTables=True)


if __name__ == "__main__":
    main()
