#!/usr/bin/env python3
"""Compiles a catalogue with lrelease and fails when it leaves a text untranslated.

lrelease says how many texts it compiled unfinished and how many it left out for want of
a translation; either number above 0 stops the build, and each such text is named with its
context, so that no window shows an English text among translated ones. A translation whose
placeholders (%1, %L2, %n) are not those of its source stops the build too: the window would
show a number in the wrong place, or none, or "%2" itself.
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")


def untranslated(ts_path):
    """(context, source, comment) of every current message without a finished translation."""
    found = []
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else ""
            if kind in ("obsolete", "vanished"):
                continue
            numerus = translation.findall("numerusform") if translation is not None else []
            text = "".join(f.text or "" for f in numerus) if numerus else (
                translation.text or "" if translation is not None else "")
            if kind == "unfinished" or not text:
                found.append((name, message.findtext("source", ""),
                              message.findtext("comment", "")))
    return found


def placeholders(text):
    return collections.Counter(m.group().replace("%L", "%") for m in PLACEHOLDER.finditer(text))


def misplaced(ts_path):
    """(context, source, translation) of every translation whose placeholders differ from
    its source's; each plural form is checked on its own."""
    found = []
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type", "") in ("obsolete", "vanished"):
                continue
            source = message.findtext("source", "")
            forms = translation.findall("numerusform") or [translation]
            for form in forms:
                text = form.text or ""
                if text and placeholders(text) != placeholders(source):
                    found.append((name, source, text))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("ts")
    parser.add_argument("qm")
    args = parser.parse_args()

    catalogue = os.path.basename(args.ts)
    wrong = misplaced(args.ts)
    for context, source, text in wrong:
        sys.stderr.write(f"{catalogue}: in context {context}, \"{text}\" has other placeholders "
                         f"than its source \"{source}\"\n")
    if wrong:
        return 1

    run = subprocess.run([args.lrelease, args.ts, "-qm", args.qm],
                         capture_output=True, text=True)
    report = run.stdout + run.stderr
    if run.returncode != 0:
        sys.stderr.write(report)
        return run.returncode
    unfinished = re.search(r"\((\d+) finished and (\d+) unfinished\)", report)
    ignored = re.search(r"Ignored (\d+) untranslated source text", report)
    if unfinished is None:
        sys.stderr.write(f"lrelease gave no report of finished texts:\n{report}")
        return 1
    open_count = int(unfinished.group(2)) + (int(ignored.group(1)) if ignored else 0)
    if open_count == 0:
        return 0
    sys.stderr.write(f"{catalogue}: lrelease reports {open_count} text(s) without a finished "
                     f"translation:\n{report.strip()}\n")
    for context, source, comment in untranslated(args.ts):
        note = f" ({comment})" if comment else ""
        sys.stderr.write(f"{catalogue}: untranslated in context {context}: \"{source}\"{note}\n")
    sys.stderr.write(f"Translate them in translations/{catalogue} (after 'cmake --build <build> "
                     "--target update_translations').\n")
    os.remove(args.qm)
    return 1


if __name__ == "__main__":
    sys.exit(main())
