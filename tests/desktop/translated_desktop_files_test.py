#!/usr/bin/env python3
"""The desktop entry and the metainfo speak every language the program ships.

A language added to the catalogues without the launcher's and the software centre's texts
would greet its users in English before the program has started. The program's name is a
name: it reads "Stopwatch" in every language, as the window and the About box say it, while
what describes it (GenericName, Comment, Keywords, the summary) is translated.
Arguments: the desktop entry, the metainfo, then the languages ("de", "pt_BR").
"""
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main():
    desktop, metainfo, *languages = sys.argv[1:]
    groups = {}  # "[Desktop Entry]", "[Desktop Action ...]": their keys
    with open(desktop, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = groups.setdefault(line, {})
            elif "=" in line:
                key, _, value = line.partition("=")
                group[key] = value
    entry = groups["[Desktop Entry]"]
    actions = {name: keys for name, keys in groups.items() if name.startswith("[Desktop Action")}
    root = ElementTree.parse(metainfo).getroot()
    faults = []
    for language in languages:
        for keys, group, key in [(entry, "desktop entry", k)
                                 for k in ("GenericName", "Comment", "Keywords")] + \
                [(keys, action, "Name") for action, keys in actions.items()]:
            value = keys.get(f"{key}[{language}]", "")
            if not value or value == keys.get(key):
                faults.append(f"{group}: no {key}[{language}] of its own")
        if entry.get(f"Name[{language}]", entry["Name"]) != entry["Name"]:
            faults.append(f"desktop entry: Name[{language}] is not the program's name")
        tag = language.replace("_", "-")
        names = [e.text for e in root.findall("name") if e.get(LANG) == tag]
        if any(name != root.find("name").text for name in names):
            faults.append(f"metainfo: the {tag} name is not the program's name")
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
