#!/usr/bin/env python3
"""Every text the program marks for translation (qsTr and qsTranslate in the views, tr,
translate and QT_TRANSLATE_NOOP in C++), in the context it is looked up in, is in each
catalogue with a translation, and no catalogue gives an identifier as its text.
lupdate reads the sources as the program's build would, so a text it cannot place in a
context fails too: the program would show it untranslated.

Usage: check_catalogues.py LUPDATE SOURCE_DIR CATALOGUE..."""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE_FOLDERS = ["app", "base", "core", "model", "tool", "view"]
# Country names come from the locale data the system ships; a catalogue may override one.
FROM_LOCALE_DATA = {"country"}
# What lupdate says of a text it cannot give the context the program looks it up in.
UNPLACED = re.compile(r"cannot be called without context|lacks Q_OBJECT macro")
IDENTIFIER = re.compile(r"^[a-z][a-z0-9]*(_[a-z0-9]+)+$")


def messages(path):
    """(context, source) -> the translations of one catalogue (several for plural forms)."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            texts = []
            if translation is not None and translation.get("type") not in ("unfinished", "obsolete", "vanished"):
                forms = translation.findall("numerusform")
                texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
            found[(name, message.findtext("source"))] = texts
    return found


def marked(lupdate, source_dir):
    with tempfile.TemporaryDirectory() as folder:
        output = os.path.join(folder, "marked.ts")
        run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", source_dir]
                             + [os.path.join(source_dir, f) for f in SOURCE_FOLDERS] + ["-ts", output],
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit("lupdate failed:\n" + run.stdout + run.stderr)
        unplaced = [line for line in run.stderr.splitlines() if UNPLACED.search(line)]
        return messages(output), unplaced


def main():
    lupdate, source_dir, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
    texts, faults = marked(lupdate, source_dir)
    texts = [key for key in texts if key[0] not in FROM_LOCALE_DATA]
    for path in catalogues:
        catalogue = messages(path)
        name = os.path.basename(path)
        for context, source in texts:
            where = "%s: %s / %r" % (name, context, source)
            translations = catalogue.get((context, source))
            if translations is None:
                faults.append(where + " is missing")
            elif not translations or not all(t.strip() for t in translations):
                faults.append(where + " is not translated")
            elif IDENTIFIER.match(source) and source in translations:
                faults.append(where + " gives the identifier as its text")
    for fault in faults:
        print(fault)
    print("%d passed, %d failed" % (len(texts) * len(catalogues) - len(faults), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
