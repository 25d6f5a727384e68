#!/usr/bin/env python3
"""Checks stopwatch-send's catalogues and compiles them into a C++ table.

Each catalogue (tools/po/<language>.po) must translate every text of the template that
xgettext made from the sources just now: a text that is missing, untranslated or marked
fuzzy, or whose translation does not carry the same placeholders (%1, %2, ...), stops the
build, named with its catalogue, so that the client never mixes English into another
language. The table lists each language's texts ordered by their English, byte by byte.
"""
import argparse
import os
import re
import sys

PLACEHOLDER = re.compile(r"%([1-9])")
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unquote(text, where):
    """The text of one quoted line of a .po file."""
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise ValueError(f"{where}: not a quoted string: {text}")
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), text[1:-1])


def read_po(path):
    """{msgid: (msgstr, fuzzy)} of the current entries; the header and obsolete ones left out."""
    entries = {}
    entry = {}
    flags = set()
    field = None

    def close():
        nonlocal entry, flags, field
        if "msgid" in entry and entry["msgid"]:
            entries[entry["msgid"]] = (entry.get("msgstr", ""), "fuzzy" in flags)
        entry, flags, field = {}, set(), None

    with open(path, encoding="utf-8") as po:
        for number, line in enumerate(po, 1):
            line = line.strip()
            where = f"{path}:{number}"
            if not line:
                close()
            elif line.startswith("#,"):
                if field is not None:
                    close()
                flags.update(flag.strip() for flag in line[2:].split(","))
            elif line.startswith("#"):
                if field is not None and not line.startswith("#~"):
                    close()
            elif line.startswith('"'):
                if field is None:
                    raise ValueError(f"{where}: text outside an entry")
                entry[field] += unquote(line, where)
            else:
                keyword, _, rest = line.partition(" ")
                if keyword not in ("msgid", "msgstr", "msgctxt"):
                    raise ValueError(f"{where}: stopwatch-send's texts have no {keyword}")
                if keyword == "msgid" and field is not None:
                    close()
                field = keyword
                entry[field] = unquote(rest.strip(), where)
        close()
    return entries


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def problems(template, catalogue, name):
    """One line per text of the template that the catalogue does not translate well."""
    found = []
    for source in template:
        shown = source.splitlines()[0] + (" ..." if "\n" in source.rstrip("\n") else "")
        if source not in catalogue:
            found.append(f"{name}: missing \"{shown}\"")
            continue
        translation, fuzzy = catalogue[source]
        if not translation:
            found.append(f"{name}: untranslated \"{shown}\"")
        elif fuzzy:
            found.append(f"{name}: fuzzy (check it, then remove the mark) \"{shown}\"")
        elif placeholders(translation) != placeholders(source):
            found.append(f"{name}: placeholders {placeholders(translation)} in place of "
                         f"{placeholders(source)} in the translation of \"{shown}\"")
    return found


def literal(text):
    """A C++ string literal of the UTF-8 text; every byte beyond ASCII as an octal escape,
    which ends after three digits whatever follows."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 32 <= byte < 127:
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--template", required=True, help="the .pot made from the sources")
    parser.add_argument("--output", required=True, help="the C++ file to write")
    parser.add_argument("catalogues", nargs="*", help="<language>.po files")
    args = parser.parse_args()

    template = read_po(args.template)
    found = []
    tables = []
    for path in args.catalogues:
        language = os.path.splitext(os.path.basename(path))[0]
        catalogue = read_po(path)
        found += problems(template, catalogue, f"tools/po/{os.path.basename(path)}")
        rows = sorted((source.encode("utf-8"), source, catalogue[source][0])
                      for source in template if source in catalogue)
        tables.append((language, [(source, translation) for _, source, translation in rows]))
    if found:
        sys.stderr.write("stopwatch-send's catalogues are not finished:\n")
        sys.stderr.write("".join(line + "\n" for line in found))
        sys.stderr.write("Translate them in tools/po (after 'cmake --build <build> --target "
                         "update_client_catalogues').\n")
        return 1

    lines = ["// Generated by tools/client_catalogue.py from tools/po; do not edit.",
             '#include "tools/ClientCatalogue.h"', "", "namespace {", ""]
    for language, rows in tables:
        lines.append(f"constexpr ClientTranslation k_{language}[] = {{")
        lines += [f"    {{{literal(source)}, {literal(translation)}}}," for source, translation in rows]
        lines += ["};", ""]
    lines.append("constexpr ClientCatalogue kCatalogues[] = {")
    lines += [f'    {{"{language}", k_{language}}},' for language, _ in tables]
    lines += ["};", "", "}  // namespace", "",
              "const std::span<const ClientCatalogue> kClientCatalogues(kCatalogues);", ""]
    text = "\n".join(lines)
    if not os.path.exists(args.output) or open(args.output, encoding="utf-8").read() != text:
        with open(args.output, "w", encoding="utf-8") as out:
            out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
