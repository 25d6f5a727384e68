#!/usr/bin/env python3
"""The desktop entry and the metainfo speak every language the program ships.

A language added to the catalogues without the launcher's and the software centre's texts
would greet its users in English before the program has started. The name, Stopwatch, is the
program's own and needs no translation; what it is and does does.
Arguments: the desktop entry, the metainfo, then the languages ("de", "pt_BR").
"""
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main():
    desktop, metainfo, *languages = sys.argv[1:]
    # Each group of the entry ("[Desktop Entry]", each "[Desktop Action ...]") by itself: the
    # keys repeat from one group to the next.
    groups = {}
    with open(desktop, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = groups.setdefault(line, {})
            elif "=" in line:
                key, _, value = line.partition("=")
                group[key] = value
    wanted = [("[Desktop Entry]", ("GenericName", "Comment", "Keywords"))]
    wanted += [(name, ("Name",)) for name in groups if name.startswith("[Desktop Action")]
    root = ElementTree.parse(metainfo).getroot()
    faults = []
    for language in languages:
        for name, keys in wanted:
            for key in keys:
                value = groups[name].get(f"{key}[{language}]", "")
                if not value or value == groups[name].get(key):
                    faults.append(f"desktop entry {name}: no {key}[{language}] of its own")
        tag = language.replace("_", "-")
        # Each English element of these has a translated sibling.
        for path in ("summary", "description/p", "description/ul/li",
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
