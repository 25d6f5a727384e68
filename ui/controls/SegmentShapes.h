#pragma once

#include <QRect>
#include <array>
#include <cstdint>

// The seven segments of a digit cell, as bits of a mask:
//    a
//  f   b
//    g
//  e   c
//    d
enum TSegmentBit : std::uint8_t {
    SegA = 1U << 0U,
    SegB = 1U << 1U,
    SegC = 1U << 2U,
    SegD = 1U << 3U,
    SegE = 1U << 4U,
    SegF = 1U << 5U,
    SegG = 1U << 6U,
};
inline constexpr int kSegmentCount = 7;

// The stroke of the segments in a cell digitWidth wide: segmentSize pixels for every 10
// pixels of width, so that one setting suits the large and the small readouts alike.
int SegmentThickness(int segmentSize, int digitWidth);

// The lit segments of a decimal digit 0..9; a blank cell (any other value) lights none.
std::uint8_t DigitSegments(int digit);

// Where each segment lies in a cell, indexed like the mask bits (a = 0 … g = 6). The
// corners are left empty so that neighbouring segments read as separate bars.
std::array<QRect, kSegmentCount> SegmentRects(const QRect& cell, int thickness);

// The two dots of a colon cell.
std::array<QRect, 2> ColonDots(const QRect& cell, int thickness);

// The sign cell: a small plus in the upper half and a minus where segment g lies.
struct TSignShapes {
    QRect plusBar;   // horizontal
    QRect plusStem;  // vertical
    QRect minusBar;
};
TSignShapes SignShapes(const QRect& cell, int thickness);
