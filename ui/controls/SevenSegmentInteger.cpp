/*
 * Shows an integer in a fixed number of equal cells, with an optional sign cell in front. Cells,
 * CellCodes and PaintCells must agree on the order, sign first and then digits, because changed
 * cells are found by comparing codes at the same index. A digit count below zero is treated as
 * zero throughout.
 */
#include "ui/controls/SevenSegmentInteger.h"

#include <QPainter>
#include <algorithm>

#include "ui/controls/ReadoutDigits.h"
#include "ui/controls/ReadoutLayout.h"
#include "ui/controls/SegmentShapes.h"

TSevenSegmentInteger::TSevenSegmentInteger(QWidget* parent) : TSegmentReadout(parent) {}

void TSevenSegmentInteger::SetValue(std::int32_t value) {
    const auto before = CellCodes();
    // Must sit between the two CellCodes calls, since both read value_.
    value_ = value;
    InvalidateChangedCells(Cells(), before, CellCodes());
}

std::vector<QRect> TSevenSegmentInteger::Cells() const {
    const int signCells = showSign_ ? 1 : 0;
    return IntegerCells(size(), SegmentMargin(), DigitSpacing(),
                        std::max(0, digitCount_) + signCells);
}

// The sign cell first when shown (1 for a minus, 0 for a plus), then the digits.
std::vector<int> TSevenSegmentInteger::CellCodes() const {
    std::vector<int> codes;
    if (showSign_) {
        // The sign has its own code, so a change of sign repaints that cell even where the digits
        // stay the same.
        codes.push_back(value_ < 0 ? 1 : 0);
    }
    const auto digits = IntegerDigits(value_, std::max(0, digitCount_));
    codes.insert(codes.end(), digits.begin(), digits.end());
    return codes;
}

void TSevenSegmentInteger::SetDigitCount(int count) {
    // A new count changes the width and place of the cells, so the whole widget is repainted
    // rather than single cells.
    Change(digitCount_, count);
}

void TSevenSegmentInteger::SetShowSign(bool show) {
    Change(showSign_, show);
}

QString TSevenSegmentInteger::ShownText() const {
    QString text;
    if (showSign_) {
        text += QLatin1Char(value_ < 0 ? '-' : '+');
    }
    for (const int digit : IntegerDigits(value_, std::max(0, digitCount_))) {
        // Leading blanks are left out of the text: 42 on four cells reads "42", or "+42" with the
        // sign shown.
        if (digit != kBlankCell) {
            text += QChar(u'0' + digit);
        }
    }
    return text;
}

void TSevenSegmentInteger::PaintCells(QPainter& painter) const {
    const int digitCells = std::max(0, digitCount_);
    const int signCells = showSign_ ? 1 : 0;
    const auto cells = Cells();
    // With no digits and no sign there is no first cell to measure below; the background alone
    // remains.
    if (cells.empty()) {
        return;
    }
    const int thickness = SegmentThickness(SegmentSize(), cells.front().width());
    if (showSign_) {
        const TSignShapes sign = SignShapes(cells.front(), thickness);
        const bool negative = value_ < 0;
        // All three bars are filled for either sign, so the ones not in use stay visible in the
        // dim colour.
        FillSegment(painter, sign.minusBar, negative);
        FillSegment(painter, sign.plusBar, !negative);
        FillSegment(painter, sign.plusStem, !negative);
    }
    const auto digits = IntegerDigits(value_, digitCells);
    for (int i = 0; i < digitCells; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Digit indexes start after the sign: with it shown, digit 0 goes into cell 1.
        PaintDigit(painter, cells[index + static_cast<std::size_t>(signCells)], digits[index],
                   thickness);
    }
}
