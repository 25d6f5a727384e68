/*
 * Splits a widget's area into rows of cells. Both functions work in whole pixels from the size,
 * margin and spacing alone and keep no state, so equal arguments give the same cells for painting
 * and for repainting.
 */
#include "ui/controls/ReadoutLayout.h"

#include <algorithm>

std::array<QRect, kClockCellCount> ClockCells(QSize size, int margin, int spacing) {
    const int inner = size.width() - 2 * margin;
    // Six digits and two colons of a fifth of a digit make 32/5 digit widths, hence 5/32 of the
    // space left by the seven gaps: 320 pixels without spacing give digits of 50 and colons of 10.
    const int digit = std::max(0, 5 * (inner - 7 * spacing) / 32);
    const int colon = digit / 5;
    const int group = 6 * digit + 2 * colon + 7 * spacing;
    const int height = std::max(0, size.height() - 2 * margin);

    std::array<QRect, kClockCellCount> cells;
    int x = margin + (inner - group) / 2;
    for (int i = 0; i < kClockCellCount; ++i) {
        const int width = IsClockColon(i) ? colon : digit;
        cells[static_cast<std::size_t>(i)] = QRect(x, margin, width, height);
        x += width + spacing;
    }
    return cells;
}

std::vector<QRect> IntegerCells(QSize size, int margin, int spacing, int cellCount) {
    if (cellCount <= 0) {
        return {};
    }
    const int inner = size.width() - 2 * margin;
    const int width = std::max(0, (inner - (cellCount - 1) * spacing) / cellCount);
    const int height = std::max(0, size.height() - 2 * margin);
    const int group = cellCount * width + (cellCount - 1) * spacing;

    std::vector<QRect> cells;
    cells.reserve(static_cast<std::size_t>(cellCount));
    // The division above can leave up to cellCount - 1 pixels over; they are split between both
    // sides.
    int x = margin + (inner - group) / 2;
    for (int i = 0; i < cellCount; ++i) {
        cells.emplace_back(x, margin, width, height);
        x += width + spacing;
    }
    return cells;
}
