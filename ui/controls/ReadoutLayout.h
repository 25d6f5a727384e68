#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <vector>

// Cells of the clock readout, left to right: hours tens, hours units, colon, minutes
// tens, minutes units, colon, seconds tens, seconds units.
inline constexpr int kClockCellCount = 8;
constexpr bool IsClockColon(int cell) {
    return cell == 2 || cell == 5;
}

std::array<QRect, kClockCellCount> ClockCells(QSize size, int margin, int spacing);

// Equal cells of an integer readout, left to right, centred as a group.
std::vector<QRect> IntegerCells(QSize size, int margin, int spacing, int cellCount);
