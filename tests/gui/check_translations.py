#!/usr/bin/env python3
"""Checks that each translation catalogue holds exactly the texts of the sources, every one translated.

Usage: check_translations.py LUPDATE SOURCE_FOLDER CATALOGUE.ts...

Runs Qt's lupdate over the source folder into a fresh catalogue and compares its texts (context and
source text) with each committed catalogue: a text added to the code without its translation, or a
translation left behind for a text the code no longer has, fails with the texts named. A
catalogue is brought up to date with `cmake --build build --target update_translations`.
"""
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def messages(path):
    """{(context, source, comment): translation or None when unfinished}"""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            if message.get("numerus") == "yes":
                translation = message.find("translation")
                forms = [f.text for f in translation.iter("numerusform")]
                text = None if translation.get("type") == "unfinished" or not all(forms) else forms
            else:
                translation = message.find("translation")
                text = None if translation.get("type") in ("unfinished", "vanished", "obsolete") else translation.text
            found[(name, message.findtext("source"), message.findtext("comment"))] = text
    return found


def main():
    lupdate, sources, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as work:
        fresh = Path(work) / "fresh.ts"
        subprocess.run([lupdate, "-silent", "-locations", "none", "-recursive", sources, "-ts", str(fresh)],
                       check=True)
        wanted = set(messages(fresh))
    failures = []
    for catalogue in catalogues:
        have = messages(catalogue)
        for key in sorted(wanted - set(have), key=str):
            failures.append(f"{catalogue}: not in the catalogue: {key[0]}: {key[1]!r}")
        for key in sorted(set(have) - wanted, key=str):
            failures.append(f"{catalogue}: no longer in the sources: {key[0]}: {key[1]!r}")
        for key in sorted(wanted & set(have), key=str):
            if have[key] is None or have[key] == "":
                failures.append(f"{catalogue}: not translated: {key[0]}: {key[1]!r}")
    for failure in failures:
        print(failure)
    if not failures:
        print(f"{len(wanted)} texts, each translated in {len(catalogues)} catalogue(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
