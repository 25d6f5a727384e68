"""Which segments light up for each character of the readout font.

Each entry maps a character to its advance and its shapes: a name from
readout_font_geometry.SEGMENTS or a free polygon (for punctuation).
"""

from readout_font_geometry import (BOTTOM, CENTRE, HALF, LEFT, MIDDLE, NARROW, RIGHT, STROKE,
                                   TOP, WIDE, X_LEFT, X_RIGHT, Y_BOTTOM, GAP, dot, hbar,
                                   slant, vbar)

NC = NARROW // 2  # centre line of a narrow cell


def _wide(segments):
    return (WIDE, segments.split())


def _comma(x):
    """A dot on the baseline with a tail that drops below it to the left."""
    return [dot(x, BOTTOM + HALF), slant((x + HALF - 6, BOTTOM + 6), (x - 40, BOTTOM - 130), 36)]


def _quote_open(x):
    """A dot low in the top band with a thin tail rising to the right."""
    return [dot(x, TOP - 150), slant((x - HALF + 6, TOP - 126), (x + 40, TOP), 36)]


def _quote_close(x):
    """A dot at the top with a thin tail falling to the left, like a raised comma."""
    return [dot(x, TOP - HALF), slant((x + HALF - 6, TOP - 54), (x - 40, TOP - 180), 36)]


def _chevron(tip_x, open_x):
    """'<' or '>': two bars meeting at the tip on the middle line."""
    return [slant((open_x, MIDDLE + 170), (tip_x, MIDDLE)), slant((tip_x, MIDDLE), (open_x, MIDDLE - 170))]


# Digits: the classic seven-segment patterns.
DIGITS = {
    "0": "a b c d e f",
    "1": "b c",
    "2": "a b g d e",
    "3": "a b g c d",
    "4": "f g b c",
    "5": "a f g c d",
    "6": "a f g e c d",
    "7": "a b c",
    "8": "a b c d e f g",
    "9": "a b c d f g",
}

# Capitals use the half bars, the centre stem and the diagonals where seven
# segments cannot tell letters apart (B/8, D/0, M, N, V, W, X, Z ...).
CAPITALS = {
    "A": "a b c e f g",
    "B": "a b c d g2 cu cl",
    "C": "a d e f",
    "D": "a b c d cu cl",
    "E": "a d e f g1",
    "F": "a e f g1",
    "G": "a c d e f g2",
    "H": "b c e f g",
    "I": "a d cu cl",
    "J": "b c d e",
    "K": "e f g1 dur dlr",
    "L": "d e f",
    "M": "b c e f dul dur",
    "N": "b c e f dul dlr",
    "O": "a b c d e f",
    "P": "a b e f g",
    "Q": "a b c d e f dlr",
    "R": "a b e f g dlr",
    "S": "a c d f g",
    "T": "a cu cl",
    "U": "b c d e f",
    "V": "e f dll dur",
    "W": "b c e f dll dlr",
    "X": "dul dur dll dlr",
    "Y": "dul dur cl",
    "Z": "a dur dll d",
}

# Small letters sit mostly in the lower half, as on a seven-segment display.
SMALL = {
    "a": "a b c d e g",
    "b": "c d e f g",
    "c": "d e g",
    "d": "b c d e g",
    "e": "a b d e f g",
    "f": "a2 cu cl g1 g2",
    "g": "a b c d f g",
    "h": "c e f g",
    "k": "cu cl dur dlr",
    "l": "e f",
    "m": "c e g cl",
    "n": "c e g",
    "o": "c d e g",
    "p": "a b e f g",
    "q": "a b c f g",
    "r": "e g",
    "s": "a c d f g",
    "t": "d e f g",
    "u": "c d e",
    "w": "c d e cl",
    "x": "dul dur dll dlr",
    "y": "b c d f g",
    "z": "g dll d",
}

I_DOT = dot(CENTRE, MIDDLE + HALF + 2 * GAP + HALF)
SHORT_STEM = vbar(CENTRE, BOTTOM + STROKE + 70, MIDDLE - GAP)
BOTTOM_DOT = dot(CENTRE, BOTTOM + HALF)
TICK = 190  # length of the short marks in the top band

PUNCTUATION = {
    " ": (WIDE, []),
    "!": (WIDE, ["cu", SHORT_STEM, BOTTOM_DOT]),
    '"': (WIDE, [vbar(CENTRE - 70, TOP - TICK, TOP), vbar(CENTRE + 70, TOP - TICK, TOP)]),
    "#": _wide("b c cu cl g1 g2 d1 d2"),
    "$": _wide("a1 a2 f g1 g2 c d1 d2 cu cl"),
    "%": _wide("a1 f g1 cu dur dll g2 cl c d2"),
    "&": _wide("a1 f cu g1 e d1 d2 dlr"),
    "'": (WIDE, [vbar(CENTRE, TOP - TICK, TOP)]),
    "(": _wide("dur dlr"),
    ")": _wide("dul dll"),
    "*": _wide("dul dur dll dlr cu cl g1 g2"),
    "+": _wide("cu cl g1 g2"),
    ",": (NARROW, _comma(NC)),
    "-": _wide("g"),
    ".": (NARROW, [dot(NC, BOTTOM + HALF)]),
    "/": _wide("dur dll"),
    ":": (NARROW, [dot(NC, MIDDLE - 175), dot(NC, MIDDLE + 175)]),
    ";": (NARROW, [dot(NC, MIDDLE + 175)] + _comma(NC)),
    "<": (WIDE, _chevron(X_LEFT, X_RIGHT - 40)),
    "=": (WIDE, [hbar(X_LEFT + GAP, X_RIGHT - GAP, MIDDLE + 90),
                 hbar(X_LEFT + GAP, X_RIGHT - GAP, MIDDLE - 90)]),
    ">": (WIDE, _chevron(X_RIGHT, X_LEFT + 40)),
    "?": (WIDE, ["a", "b", "g2", SHORT_STEM, BOTTOM_DOT]),
    "@": _wide("a b e f d g2 cu"),
    "[": _wide("a2 cu cl d2"),
    "\\": _wide("dul dlr"),
    "]": _wide("a1 cu cl d1"),
    "^": (WIDE, [slant((X_LEFT + 40, TOP - 230), (CENTRE, TOP - HALF)),
                 slant((CENTRE, TOP - HALF), (X_RIGHT - 40, TOP - 230))]),
    "_": _wide("d"),
    "`": (WIDE, [slant((CENTRE - 50, TOP - 20), (CENTRE + 40, TOP - 150), 44)]),
    "{": _wide("a2 cu cl d2 g1"),
    "|": _wide("cu cl"),
    "}": _wide("a1 cu cl d1 g2"),
    "~": (WIDE, [slant((X_LEFT, MIDDLE - 40), (CENTRE - 80, MIDDLE + 60)),
                 slant((CENTRE - 80, MIDDLE + 60), (CENTRE + 80, MIDDLE - 60)),
                 slant((CENTRE + 80, MIDDLE - 60), (X_RIGHT, MIDDLE + 40))]),
}

# A few typographic marks that pasted text brings along.
TYPOGRAPHIC = {
    "\u00b0": _wide("a b f g"),  # degree sign: the upper box
    "\u00b7": (NARROW, [dot(NC, MIDDLE)]),  # middle dot
    "\u2013": (WIDE, [hbar(LEFT, RIGHT, MIDDLE)]),  # en dash
    "\u2014": (WIDE, [hbar(GAP, WIDE - GAP, MIDDLE)]),  # em dash: runs of them join up
    "\u2018": (NARROW, _quote_open(NC)),
    "\u2019": (NARROW, _quote_close(NC)),
    "\u201c": (WIDE, _quote_open(CENTRE - 70) + _quote_open(CENTRE + 70)),
    "\u201d": (WIDE, _quote_close(CENTRE - 70) + _quote_close(CENTRE + 70)),
    "\u2026": (WIDE, [dot(X_LEFT, BOTTOM + HALF), BOTTOM_DOT, dot(X_RIGHT, BOTTOM + HALF)]),
}


def _table():
    table = {}
    for source in (DIGITS, CAPITALS, SMALL):
        table.update({ch: _wide(segs) for ch, segs in source.items()})
    table["i"] = (WIDE, ["cl", I_DOT])
    table["j"] = (WIDE, ["cl", "d1", I_DOT])
    table["v"] = (WIDE, [slant((X_LEFT, MIDDLE - GAP), (CENTRE, Y_BOTTOM)),
                         slant((CENTRE, Y_BOTTOM), (X_RIGHT, MIDDLE - GAP))])
    table.update(PUNCTUATION)
    table.update(TYPOGRAPHIC)
    return table


GLYPHS = _table()

# The box drawn for characters the font lacks: an outer contour clockwise and
# its hole anticlockwise, kept as written.
NOTDEF = (WIDE, [[(LEFT, BOTTOM), (LEFT, TOP), (RIGHT, TOP), (RIGHT, BOTTOM)],
                 [(LEFT + STROKE, BOTTOM + STROKE), (RIGHT - STROKE, BOTTOM + STROKE),
                  (RIGHT - STROKE, TOP - STROKE), (LEFT + STROKE, TOP - STROKE)]])
