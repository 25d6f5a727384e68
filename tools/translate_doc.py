#!/usr/bin/env python3
"""Translates documents through a po4a catalogue, refusing one that is not finished.

Every paragraph that po4a finds in the English documents now must have a translation in the
catalogue that is neither empty nor fuzzy; otherwise nothing is written, and each such
paragraph is named with the catalogue, so that no English paragraph slips into a translated
document. po4a's own threshold would let a fifth of them through in English.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unquote(text):
    """The value of one quoted line of a PO file."""
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), text[1:-1])


def read_po(path):
    """(msgid, msgstr, fuzzy) of every current entry of a PO file, the header included."""
    entries = []
    entry = None
    field = None

    def close():
        if entry is not None and "msgid" in entry:
            entries.append((entry["msgid"], entry.get("msgstr", ""), entry["fuzzy"]))

    with open(path, encoding="utf-8") as po:
        for line in po:
            line = line.strip()
            if not line or line.startswith("#~"):
                continue
            if line.startswith("#"):
                if entry is not None and "msgid" in entry:
                    close()
                    entry = None
                if entry is None:
                    entry = {"fuzzy": False}
                if line.startswith("#,") and "fuzzy" in (f.strip() for f in line[2:].split(",")):
                    entry["fuzzy"] = True
                # Other comments carry no part of the entry.
                continue
            keyword, _, rest = line.partition(" ")
            if line.startswith('"'):
                entry[field] += unquote(line)
                continue
            if keyword in ("msgctxt", "msgid"):
                if entry is not None and "msgstr" in entry:
                    close()
                    entry = None
                if entry is None:
                    entry = {"fuzzy": False}
            field = "msgstr" if keyword.startswith("msgstr") else keyword
            entry[field] = entry.get(field, "") + unquote(rest)
    close()
    return entries


def missing(pot, po):
    """The paragraphs of `pot` without a finished translation in `po`, each with why."""
    finished = {}
    for msgid, msgstr, fuzzy in read_po(po):
        finished[msgid] = "fuzzy" if fuzzy else ("untranslated" if not msgstr else None)
    found = []
    for msgid, _, _ in read_po(pot):
        if not msgid:
            continue
        state = finished.get(msgid, "not in the catalogue")
        if state:
            found.append((state, msgid))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--po4a-translate", default="po4a-translate")
    parser.add_argument("--po4a-updatepo", default="po4a-updatepo")
    parser.add_argument("--format", required=True, help="po4a format: xhtml, man")
    parser.add_argument("--option", action="append", default=[], help="po4a format option")
    parser.add_argument("--po", required=True, help="the language's catalogue")
    parser.add_argument("--master", nargs=2, action="append", required=True,
                        metavar=("ENGLISH", "TRANSLATED"))
    parser.add_argument("--define", action="append", default=[], metavar="NAME=VALUE",
                        help="replace @NAME@ in the translated documents")
    args = parser.parse_args()

    common = ["-f", args.format, "-M", "utf-8"]
    for option in args.option:
        common += ["-o", option]
    with tempfile.TemporaryDirectory() as work:
        # The paragraphs of the English documents as they are now, whether or not the
        # committed catalogues have been brought up to them.
        pot = os.path.join(work, "current.pot")
        masters = [flag for english, _ in args.master for flag in ("-m", english)]
        run = subprocess.run([args.po4a_updatepo, *common, *masters, "-p", pot],
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.stderr.write(run.stdout + run.stderr)
            return 1
        gaps = missing(pot, args.po)
        if gaps:
            sys.stderr.write(f"{args.po}: {len(gaps)} paragraph(s) without a finished "
                             "translation:\n")
            for state, msgid in gaps:
                sys.stderr.write(f"{args.po}: {state}: \"{msgid}\"\n")
            sys.stderr.write(f"Translate them in {args.po} (after 'cmake --build <build> "
                             "--target update_doc_translations'), and remove the fuzzy marks.\n")
            # An older translation must not stay behind to be installed.
            for _, translated in args.master:
                if os.path.exists(translated):
                    os.remove(translated)
            return 1
        for english, translated in args.master:
            os.makedirs(os.path.dirname(os.path.abspath(translated)), exist_ok=True)
            partial = translated + ".part"
            run = subprocess.run([args.po4a_translate, *common, "-L", "utf-8", "-k", "100",
                                  "-m", english, "-p", args.po, "-l", partial],
                                 capture_output=True, text=True)
            if run.returncode != 0 or not os.path.exists(partial):
                sys.stderr.write(f"{args.po}: po4a-translate failed on {english}:\n"
                                 f"{run.stdout}{run.stderr}")
                return 1
            with open(partial, encoding="utf-8") as file:
                text = file.read()
            for definition in args.define:
                name, _, value = definition.partition("=")
                text = text.replace(f"@{name}@", value)
            with open(partial, "w", encoding="utf-8") as file:
                file.write(text)
            os.replace(partial, translated)
    return 0


if __name__ == "__main__":
    sys.exit(main())
