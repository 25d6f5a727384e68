/*
 * Shows a time in days as six digits and two colons. The digits are worked out afresh from the
 * stored time for painting, for the text and for finding changed cells, so nothing cached can go
 * stale. The eight cells and the six digits are numbered differently, and the loops over cells
 * step through the digits separately.
 */
#include "ui/controls/SevenSegmentClock.h"

#include <QPainter>

#include "ui/controls/ReadoutDigits.h"
#include "ui/controls/ReadoutLayout.h"
#include "ui/controls/SegmentShapes.h"

namespace {

// What each cell shows: a digit, or kBlankCell for a colon, which never changes.
std::array<int, kClockCellCount> CellCodes(double days) {
    const auto digits = ClockDigits(ReadClock(days));
    std::array<int, kClockCellCount> codes{};
    auto digit = digits.begin();
    for (int i = 0; i < kClockCellCount; ++i) {
        // The digit iterator moves only on non-colon cells, so cell 3 takes digit 2 and cell 6
        // takes digit 4.
        codes[static_cast<std::size_t>(i)] = IsClockColon(i) ? kBlankCell : *digit++;
    }
    return codes;
}

}  // namespace

TSevenSegmentClock::TSevenSegmentClock(QWidget* parent) : TSegmentReadout(parent) {}

void TSevenSegmentClock::SetTime(double days) {
    // The value is kept as given; the cells show whole seconds, so a write within the
    // same second repaints nothing.
    const auto before = CellCodes(time_);
    // The old codes must be taken before this assignment, or both lists would be equal and nothing
    // would repaint. Going from 12:34:56 to 12:34:57 marks just the last cell.
    time_ = days;
    InvalidateChangedCells(ClockCells(size(), SegmentMargin(), DigitSpacing()), before,
                           CellCodes(time_));
}

QString TSevenSegmentClock::ShownText() const {
    const auto digits = ClockDigits(ReadClock(time_));
    QString text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // These are digit positions, not cell positions: a colon goes before the minutes and
        // before the seconds, giving 01:02:03.
        if (i == 2 || i == 4) {
            text += QLatin1Char(':');
        }
        text += QChar(u'0' + digits[i]);
    }
    return text;
}

void TSevenSegmentClock::PaintCells(QPainter& painter) const {
    const auto cells = ClockCells(size(), SegmentMargin(), DigitSpacing());
    const auto digits = ClockDigits(ReadClock(time_));
    // The first cell is a digit, so its width sets the stroke for the whole clock; the narrower
    // colon cells would give a thinner one.
    const int thickness = SegmentThickness(SegmentSize(), cells.front().width());
    auto digit = digits.begin();
    for (int i = 0; i < kClockCellCount; ++i) {
        const QRect& cell = cells[static_cast<std::size_t>(i)];
        if (IsClockColon(i)) {
            for (const QRect& dot : ColonDots(cell, thickness)) {
                // Always lit, which matches the constant code that CellCodes gives to colons.
                FillSegment(painter, dot, true);
            }
        } else {
            PaintDigit(painter, cell, *digit++, thickness);
        }
    }
}
