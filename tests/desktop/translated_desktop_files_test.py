#!/usr/bin/env python3
"""The desktop entry and the metainfo speak every language the program ships.

A language added to the catalogues without the launcher's and the software centre's texts
would greet its users in English before the program has started. The program's name,
Stopwatch, is the same in every language: the launcher and the software centre show it as
the window title and the About box do, and say what it is in the language's own words.
Arguments: the desktop entry, the metainfo, then the languages ("de", "pt_BR").
"""
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main():
    desktop, metainfo, *languages = sys.argv[1:]
    groups = {}
    with open(desktop, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = groups.setdefault(line, {})
            elif "=" in line:
                key, _, value = line.partition("=")
                group[key] = value
    entry = groups["[Desktop Entry]"]
    actions = [keys for name, keys in groups.items() if name.startswith("[Desktop Action ")]
    root = ElementTree.parse(metainfo).getroot()
    faults = []
    for language in languages:
        for key in ("GenericName", "Comment", "Keywords"):
            value = entry.get(f"{key}[{language}]", "")
            if not value or value == entry.get(key):
                faults.append(f"desktop entry: no {key}[{language}] of its own")
        if entry.get(f"Name[{language}]", entry.get("Name")) != entry.get("Name"):
            faults.append(f"desktop entry: Name[{language}] translates the program's name")
        for action in actions:
            if action.get(f"Name[{language}]", action["Name"]) == action["Name"]:
                faults.append(f"desktop entry: action \"{action['Name']}\" has no Name[{language}]")
        tag = language.replace("_", "-")
        for name in root.findall("name"):
            if name.get(LANG) == tag and name.text != root.findtext("name"):
                faults.append(f"metainfo: the {tag} name translates the program's name")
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
