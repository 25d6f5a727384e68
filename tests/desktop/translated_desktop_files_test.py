#!/usr/bin/env python3
"""The desktop entry and the metainfo speak every language the program ships.

A language added to the catalogues without the launcher's and the software centre's texts
would greet its users in English before the program has started.
Arguments: the desktop entry, the metainfo, then the languages ("de", "pt_BR").
"""
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main():
    desktop, metainfo, *languages = sys.argv[1:]
    entry = {}
    with open(desktop, encoding="utf-8") as f:
        for line in f:
            key, _, value = line.rstrip("\n").partition("=")
            entry[key] = value
    root = ElementTree.parse(metainfo).getroot()
    faults = []
    for language in languages:
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            value = entry.get(f"{key}[{language}]", "")
            if not value or value == entry.get(key):
                faults.append(f"desktop entry: no {key}[{language}] of its own")
        tag = language.replace("_", "-")
        # Each English element of these has a translated sibling.
        for path in ("name", "summary", "description/p", "description/ul/li",
                     "screenshots/screenshot/caption"):
            english = [e for e in root.findall(path) if LANG not in e.attrib]
            translated = [e for e in root.findall(path)
                          if e.get(LANG) == tag and (e.text or "").strip()]
            if len(translated) != len(english):
                faults.append(f"metainfo: {path} has {len(english)} English and "
                              f"{len(translated)} {tag} element(s)")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
