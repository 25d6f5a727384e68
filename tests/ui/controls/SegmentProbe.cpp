/*
 * Decodes painted seven-segment readouts from an image. The cells and segment shapes are computed
 * from the readout's own size, margin, spacing and segment size, and one pixel in the middle of
 * each shape is compared with the lit and unlit colours. The lit segments of a cell form a bit
 * mask that is looked up among the ten digits. The readout must still have the settings it was
 * painted with, since geometry and colour are taken from it at the time of reading.
 */
#include "ui/controls/SegmentProbe.h"

#include <QWidget>
#include <optional>

#include "ui/controls/QtColor.h"
#include "ui/controls/ReadoutLayout.h"
#include "ui/controls/SegmentShapes.h"
#include "ui/controls/SevenSegmentClock.h"
#include "ui/controls/SevenSegmentInteger.h"

namespace {

// True lit, false unlit, none for any other colour.
std::optional<bool> Lit(const QImage& image, const QRect& shape, QPoint origin, TColor color) {
    // Shapes are in the readout's coordinates; origin moves them to where the readout lies in the
    // image.
    const QColor pixel = image.pixelColor(shape.center() + origin);
    if (pixel == ToQColor(color)) {
        return true;
    }
    if (pixel == ToQColor(UnlitColor(color))) {
        return false;
    }
    return std::nullopt;
}

// Bit i of the mask stands for segment i, so segments 1 and 2 alone give 6. A single segment in a
// foreign colour makes the whole cell unreadable.
QChar ReadDigit(const QImage& image, const QRect& cell, int thickness, QPoint origin,
                TColor color) {
    unsigned mask = 0;
    const auto segments = SegmentRects(cell, thickness);
    for (int i = 0; i < kSegmentCount; ++i) {
        const auto lit = Lit(image, segments[static_cast<std::size_t>(i)], origin, color);
        if (!lit) {
            return u'?';
        }
        mask |= *lit ? 1U << i : 0U;
    }
    // No segment lit, but each in the proper unlit colour: a blank cell, not an error.
    if (mask == 0U) {
        return u' ';
    }
    for (int digit = 0; digit <= 9; ++digit) {
        if (DigitSegments(digit) == mask) {
            return QChar(u'0' + digit);
        }
    }
    return u'?';
}

}  // namespace

QString ReadClock(const QImage& image, const TSevenSegmentClock& clock, QPoint origin) {
    QString text;
    const auto cells = ClockCells(clock.size(), clock.SegmentMargin(), clock.DigitSpacing());
    const int thickness = SegmentThickness(clock.SegmentSize(), cells.front().width());
    for (int i = 0; i < kClockCellCount; ++i) {
        const QRect& cell = cells[static_cast<std::size_t>(i)];
        if (IsClockColon(i)) {
            bool lit = true;
            for (const QRect& dot : ColonDots(cell, thickness)) {
                // An unlit dot and a dot in a foreign colour both fail here, so a colon that is
                // off reads as a question mark.
                lit = lit && Lit(image, dot, origin, clock.SegmentColor()) == true;
            }
            text += lit ? u':' : u'?';
        } else {
            text += ReadDigit(image, cell, thickness, origin, clock.SegmentColor());
        }
    }
    return text;
}

QString ReadInteger(const QImage& image, const TSevenSegmentInteger& readout, QPoint origin) {
    // A shown sign takes a cell of its own in front of the digits, so it counts towards the
    // layout.
    const int signCells = readout.ShowSign() ? 1 : 0;
    const auto cells = IntegerCells(readout.size(), readout.SegmentMargin(), readout.DigitSpacing(),
                                    readout.DigitCount() + signCells);
    const TColor color = readout.SegmentColor();
    const int thickness =
        cells.empty() ? 1 : SegmentThickness(readout.SegmentSize(), cells.front().width());
    QString text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i == 0 && signCells == 1) {
            const TSignShapes sign = SignShapes(cells[i], thickness);
            const auto bar = Lit(image, sign.plusBar, origin, color);
            const auto stem = Lit(image, sign.plusStem, origin, color);
            const auto minus = Lit(image, sign.minusBar, origin, color);
            // The three shapes have to agree: a plus needs its bar and stem lit and the minus bar
            // unlit, a minus the reverse.
            if (bar == true && stem == true && minus == false) {
                text += u'+';
            } else if (bar == false && stem == false && minus == true) {
                text += u'-';
            } else {
                text += u'?';
            }
            continue;
        }
        text += ReadDigit(image, cells[i], thickness, origin, color);
    }
    return text;
}

QImage Grab(QWidget& widget) {
    // Without an alpha channel, pixels come back opaque and compare equal to plain colours.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool HasPixelOf(const QImage& image, const QRect& area, TColor color) {
    const QColor wanted = ToQColor(color);
    // bottom() and right() of a QRect lie inside it, hence the inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == wanted) {
                return true;
            }
        }
    }
    return false;
}
