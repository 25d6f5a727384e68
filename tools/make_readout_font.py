#!/usr/bin/python3
"""Builds the readout font "Digital Readout Upright" that the program embeds.

    /usr/bin/python3 tools/make_readout_font.py [output]

Writes resources/DIGIRU.TTF beside this folder unless an output path is given.
The output depends on nothing but this script and its two helper modules: the
timestamps are fixed, so a rerun gives the same bytes.
"""

import os
import sys

from fontTools.agl import UV2AGL
from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen

from readout_font_geometry import SEGMENTS, TOP, UNITS_PER_EM
from readout_font_glyphs import GLYPHS, NOTDEF

FAMILY = "Digital Readout Upright"
STYLE = "Regular"
PS_NAME = "DigitalReadoutUpright-Regular"
VERSION = "Version 1.000"
# Fixed so that the file does not change between runs.
TIMESTAMP = timestampFromString("Sat Jan  3 00:00:00 2026")
ASCENT, DESCENT = 800, 200


def _clockwise(points):
    """TrueType fills clockwise contours; the segment tables do not care about winding."""
    area = sum(x0 * y1 - x1 * y0
               for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    return list(reversed(points)) if area > 0 else points


def _draw(contours):
    pen = TTGlyphPen(None)
    for points in contours:
        pen.moveTo(points[0])
        for point in points[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def _glyph_name(char):
    code = ord(char)
    return UV2AGL.get(code, "uni%04X" % code)


def build():
    order = [".notdef"]
    cmap = {}
    glyphs = {".notdef": _draw(NOTDEF[1])}
    metrics = {".notdef": NOTDEF[0]}
    for char in sorted(GLYPHS):
        advance, shapes = GLYPHS[char]
        name = _glyph_name(char)
        contours = [_clockwise(SEGMENTS[s] if isinstance(s, str) else s) for s in shapes]
        order.append(name)
        cmap[ord(char)] = name
        glyphs[name] = _draw(contours)
        metrics[name] = advance

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.updateHead(created=TIMESTAMP, modified=TIMESTAMP, fontRevision=1.0)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    fb.setupHorizontalMetrics({
name: (metrics[name], getattr(glyf[name], "xMin", 0)) for name in order
    })
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    fb.setupNameTable({
        "familyName": FAMILY,
        "styleName": STYLE,
        "uniqueFontIdentifier": "%s;%s" % (PS_NAME, VERSION),
        "fullName": FAMILY,
        "version": VERSION,
        "psName": PS_NAME,
    })
    fb.setupOS2(
        usWeightClass=400,
        fsSelection=0x40,  # REGULAR
        achVendID="NONE",
        sTypoAscender=ASCENT,
        sTypoDescender=-DESCENT,
        sTypoLineGap=0,
        usWinAscent=ASCENT,
        usWinDescent=DESCENT,
        sxHeight=TOP // 2,
        sCapHeight=TOP,
        fsType=0,  # installable: the program writes it to disk and registers it
    )
    fb.setupPost()
    return fb.font


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    output = argv[1] if len(argv) > 1 else os.path.join(here, "..", "resources", "DIGIRU.TTF")
    build().save(output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
