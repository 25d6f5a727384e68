"""Segment shapes of the readout font, in font units (1000 to the em).

A wide cell is a 16-segment display: the seven classic segments (a to g),
halves of the three bars (a1/a2, d1/d2, g1/g2), a centre stem in two parts
(cu, cl) and a diagonal in each quarter (dul, dur, dll, dlr). Punctuation adds
free bars and square dots. Every shape is a polygon of integer points.
"""

import math

UNITS_PER_EM = 1000

WIDE = 410  # advance of digits, letters and most marks: digits must line up; 7 px at 16 px
NARROW = 190  # advance of ".", ":" and their kin, so that "01:23:45" stays compact

LEFT, RIGHT, BOTTOM, TOP = 50, 360, 0, 700
CENTRE = (LEFT + RIGHT) // 2
MIDDLE = (BOTTOM + TOP) // 2
STROKE = 60
HALF = STROKE // 2
GAP = 8  # the dark line between neighbouring segments that makes them read as segments

# Centre lines of the outer bars and columns.
X_LEFT, X_RIGHT = LEFT + HALF, RIGHT - HALF
Y_TOP, Y_BOTTOM = TOP - HALF, BOTTOM + HALF


def hbar(x0, x1, y):
    """A horizontal segment with pointed ends at x0 and x1 on the line y."""
    return [(x0, y), (x0 + HALF, y + HALF), (x1 - HALF, y + HALF),
            (x1, y), (x1 - HALF, y - HALF), (x0 + HALF, y - HALF)]


def vbar(x, y0, y1):
    """A vertical segment with pointed ends at y0 and y1 on the line x."""
    return [(x, y0), (x + HALF, y0 + HALF), (x + HALF, y1 - HALF),
            (x, y1), (x - HALF, y1 - HALF), (x - HALF, y0 + HALF)]


def slant(p0, p1, width=STROKE):
    """A straight bar of the given width with square ends on the line p0-p1."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return [(round(p0[0] + nx), round(p0[1] + ny)), (round(p1[0] + nx), round(p1[1] + ny)),
            (round(p1[0] - nx), round(p1[1] - ny)), (round(p0[0] - nx), round(p0[1] - ny))]


def dot(x, y, size=STROKE):
    """A square dot centred on (x, y)."""
    h = size // 2
    return [(x - h, y - h), (x - h, y + h), (x + h, y + h), (x + h, y - h)]


def _quarter_diagonal(x0, x1, y0, y1, falling):
    """A diagonal that fills a quarter box corner to corner, cut level at both ends
    so that it runs parallel to the bars it meets."""
    run = x1 - x0
    rise = y1 - y0
    # Horizontal width that gives the diagonal about the stroke's thickness.
    width = round(STROKE * 0.9 * math.hypot(run, rise) / rise)
    width = min(width, run - STROKE // 2)
    if falling:  # top-left to bottom-right
        return [(x0, y1), (x0 + width, y1), (x1, y0), (x1 - width, y0)]
    return [(x1 - width, y1), (x1, y1), (x0 + width, y0), (x0, y0)]


def _segments():
    g = GAP
    seg = {
        "a": hbar(X_LEFT + g, X_RIGHT - g, Y_TOP),
        "a1": hbar(X_LEFT + g, CENTRE - g // 2, Y_TOP),
        "a2": hbar(CENTRE + g // 2, X_RIGHT - g, Y_TOP),
        "b": vbar(X_RIGHT, MIDDLE + g, Y_TOP - g),
        "c": vbar(X_RIGHT, Y_BOTTOM + g, MIDDLE - g),
        "d": hbar(X_LEFT + g, X_RIGHT - g, Y_BOTTOM),
        "d1": hbar(X_LEFT + g, CENTRE - g // 2, Y_BOTTOM),
        "d2": hbar(CENTRE + g // 2, X_RIGHT - g, Y_BOTTOM),
        "e": vbar(X_LEFT, Y_BOTTOM + g, MIDDLE - g),
        "f": vbar(X_LEFT, MIDDLE + g, Y_TOP - g),
        "g": hbar(X_LEFT + g, X_RIGHT - g, MIDDLE),
        "g1": hbar(X_LEFT + g, CENTRE - g // 2, MIDDLE),
        "g2": hbar(CENTRE + g // 2, X_RIGHT - g, MIDDLE),
        "cu": vbar(CENTRE, MIDDLE + g, Y_TOP - g),
        "cl": vbar(CENTRE, Y_BOTTOM + g, MIDDLE - g),
    }
    # Quarter boxes between the outer columns, the centre stem and the bars.
    inner_left = (LEFT + STROKE + g, CENTRE - HALF - g)
    inner_right = (CENTRE + HALF + g, RIGHT - STROKE - g)
    upper = (MIDDLE + HALF + g, TOP - STROKE - g)
    lower = (BOTTOM + STROKE + g, MIDDLE - HALF - g)
    seg["dul"] = _quarter_diagonal(*inner_left, *upper, falling=True)
    seg["dur"] = _quarter_diagonal(*inner_right, *upper, falling=False)
    seg["dll"] = _quarter_diagonal(*inner_left, *lower, falling=False)
    seg["dlr"] = _quarter_diagonal(*inner_right, *lower, falling=True)
    return seg


SEGMENTS = _segments()
