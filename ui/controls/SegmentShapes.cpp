/*
 * Works out the bars and dots of digit, colon and sign cells as rectangles, without painting them.
 * The stroke is first scaled to the digit width, then limited again for each cell by
 * UsableThickness, so a narrow colon cell may get a thinner stroke than the digits beside it.
 * Masks and rectangles share one segment order, which lets a painter test bit i for rectangle i.
 */
#include "ui/controls/SegmentShapes.h"

#include <algorithm>

namespace {

constexpr std::array<std::uint8_t, 10> kDigitMasks = {
    SegA | SegB | SegC | SegD | SegE | SegF,         // 0
    SegB | SegC,                                     // 1
    SegA | SegB | SegD | SegE | SegG,                // 2
    SegA | SegB | SegC | SegD | SegG,                // 3
    SegB | SegC | SegF | SegG,                       // 4
    SegA | SegC | SegD | SegF | SegG,                // 5
    SegA | SegC | SegD | SegE | SegF | SegG,         // 6
    SegA | SegB | SegC,                              // 7
    SegA | SegB | SegC | SegD | SegE | SegF | SegG,  // 8
    SegA | SegB | SegC | SegD | SegF | SegG,         // 9
};

// A thickness that still leaves room for the holes of an "8".
int UsableThickness(const QRect& cell, int thickness) {
    // At most a third of the shorter side: a 20 by 40 cell allows 6, so a requested 9 becomes 6.
    // The lower bound of 1 keeps the clamp range valid in tiny cells.
    const int most = std::max(1, std::min(cell.width(), cell.height()) / 3);
    return std::clamp(thickness, 1, most);
}

}  // namespace

int SegmentThickness(int segmentSize, int digitWidth) {
    // Integer division rounds down: size 2 on a 25 pixel digit gives 5, and on a 4 pixel digit 0,
    // which is raised to 1.
    return std::max(1, segmentSize * digitWidth / 10);
}

std::uint8_t DigitSegments(int digit) {
    if (digit < 0 || digit > 9) {
        return 0;
    }
    return kDigitMasks[static_cast<std::size_t>(digit)];
}

std::array<QRect, kSegmentCount> SegmentRects(const QRect& cell, int thickness) {
    const int t = UsableThickness(cell, thickness);
    const int x = cell.x();
    const int y = cell.y();
    const int w = cell.width();
    const int h = cell.height();
    // With a height of 41 and a stroke of 4, mid is 18 below the top, upper is 14 and lower 15:
    // the lower half takes the odd pixel.
    const int mid = y + (h - t) / 2;
    const int upper = mid - (y + t);
    const int lower = (y + h - t) - (mid + t);
    return {
        QRect(x + t, y, w - 2 * t, t),          // a
        QRect(x + w - t, y + t, t, upper),      // b
        QRect(x + w - t, mid + t, t, lower),    // c
        QRect(x + t, y + h - t, w - 2 * t, t),  // d
        QRect(x, mid + t, t, lower),            // e
        QRect(x, y + t, t, upper),              // f
        QRect(x + t, mid, w - 2 * t, t),        // g
    };
}

std::array<QRect, 2> ColonDots(const QRect& cell, int thickness) {
    // Dots are twice the stroke but no wider than the cell: a tall cell 10 wide limits a stroke of
    // 4 to 3, giving dots of 6.
    const int side = std::clamp(2 * UsableThickness(cell, thickness), 1, cell.width());
    const int left = cell.x() + (cell.width() - side) / 2;
    const int upper = cell.y() + cell.height() / 4 - side / 2;
    const int lower = cell.y() + 3 * cell.height() / 4 - side / 2;
    return {QRect(left, upper, side, side), QRect(left, lower, side, side)};
}

TSignShapes SignShapes(const QRect& cell, int thickness) {
    const int t = UsableThickness(cell, thickness);
    // The plus stays in the upper half with a small gap around it. In a 20 by 40 cell with a
    // stroke of 3 the arm is 18, then 17 after the parity step.
    int arm = std::max(t, std::min(cell.width(), cell.height() / 2) - 2);
    if ((arm - t) % 2 != 0) {
        --arm;  // same parity as the stroke, so the plus is symmetric about its stem
    }
    const int cx = cell.x() + cell.width() / 2;
    const int cy = cell.y() + cell.height() / 4;
    // Taking segment g itself lines the minus up with the middle bars of digit cells of the same
    // size.
    const QRect g = SegmentRects(cell, thickness)[6];
    return {QRect(cx - arm / 2, cy - t / 2, arm, t), QRect(cx - t / 2, cy - arm / 2, t, arm), g};
}
