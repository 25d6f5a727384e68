#!/usr/bin/env python3
"""The captions that a user guide quotes are the ones its windows show.

The guide marks each caption of the windows it names with class "ui": a menu path (captions
joined by a triangle), a menu item or a button. Each caption must be a text of the windows'
catalogue: its translation for a translated guide, its English source for the English guide,
without the accelerator's ampersand; a %1 in a text stands for whatever the window puts
there ("Watch %1" names "Watch 1"). A translated guide must keep every mark of the English
one, or a caption would go unchecked.
"""
import argparse
import html.parser
import re
import sys
import xml.etree.ElementTree as ElementTree

# A path reads from the right in a right-to-left guide, where its triangles point left.
PATH_SEPARATOR = re.compile("[\u25b8\u25c2]")


class MarkedCaptions(html.parser.HTMLParser):
    """The text of every element whose class list holds "ui"."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.captions = []
        self._open = []  # per open element: whether it is a mark

    def handle_starttag(self, tag, attrs):
        if tag in ("img", "meta", "br", "link"):
            return
        marked = "ui" in (dict(attrs).get("class") or "").split()
        self._open.append(marked)
        if marked:
            self.captions.append("")

    def handle_endtag(self, tag):
        if tag not in ("img", "meta", "br", "link") and self._open:
            self._open.pop()

    def handle_data(self, data):
        if any(self._open):
            self.captions[-1] += data


def marked_captions(guide_path):
    parser = MarkedCaptions()
    with open(guide_path, encoding="utf-8") as guide:
        parser.feed(guide.read())
    return [" ".join(caption.split()) for caption in parser.captions]


def window_texts(ts_path, english):
    """Patterns of the texts the windows show, as the catalogue gives them."""
    patterns = []
    for message in ElementTree.parse(ts_path).getroot().iter("message"):
        if english:
            text = message.findtext("source", "")
        else:
            translation = message.find("translation")
            if translation is None:
                continue
            forms = translation.findall("numerusform")
            text = forms[0].text if forms else translation.text
        # "tip|status text" pairs are hints, not captions.
        if not text or "|" in text or re.fullmatch(r"[%\d\s]*", text):
            continue
        # Without the accelerator, as the window shows it: "&View", "表示(&V)".
        text = re.sub(r"\s*\(&[^)]\)|&(.)", lambda m: m.group(1) or "", " ".join(text.split()))
        text = re.sub(r"\s?(\.\.\.|\u2026)$", "", text)
        pattern = re.sub(r"%\d", ".+", "".join(
            part if re.fullmatch(r"%\d", part) else re.escape(part)
            for part in re.split(r"(%\d)", text)))
        patterns.append(re.compile(pattern))
    return patterns


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("guide")
    parser.add_argument("catalogue", help="translations/stopwatch_<language>.ts")
    parser.add_argument("--english", metavar="GUIDE",
                        help="the English guide whose marks the translated one keeps; "
                             "without it, the guide is the English one and is checked "
                             "against the catalogue's sources")
    args = parser.parse_args()

    captions = marked_captions(args.guide)
    faults = []
    if not captions:
        faults.append("no caption is marked with class \"ui\"")
    if args.english:
        expected = len(marked_captions(args.english))
        if len(captions) != expected:
            faults.append(f"{len(captions)} marked caption(s), the English guide has {expected}")
    texts = window_texts(args.catalogue, english=args.english is None)
    for caption in captions:
        for part in (p.strip() for p in PATH_SEPARATOR.split(caption)):
            if not any(text.fullmatch(part) for text in texts):
                faults.append(f"\"{part}\" (in \"{caption}\") is no caption of {args.catalogue}")
    for fault in faults:
        print(f"{args.guide}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
