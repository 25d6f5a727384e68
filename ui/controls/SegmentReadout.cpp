/*
 * Turns setting changes and new values into paced repaint requests, and paints the background
 * before handing the cells to the derived readout. A changed setting repaints the whole widget,
 * while a changed value asks only for the area around the cells that differ. Derived readouts draw
 * in PaintCells through PaintDigit and FillSegment, which share the one segment colour.
 */
#include "ui/controls/SegmentReadout.h"

#include <QPainter>

#include "ui/Accessibility.h"
#include "ui/LiveTextAccessible.h"
#include "ui/controls/FramePacer.h"
#include "ui/controls/QtColor.h"
#include "ui/controls/SegmentShapes.h"

TSegmentReadout::TSegmentReadout(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every readout, whatever it shows, is read out by the text it shows now.
    EnsureAccessibleFactory(LiveTextFactory<TSegmentReadout, &TSegmentReadout::AccessibleText>);
}

void TSegmentReadout::SetSegmentColor(TColor color) {
    Change(color_, color);
}

void TSegmentReadout::SetSegmentMargin(int margin) {
    Change(margin_, margin);
}

void TSegmentReadout::SetSegmentSize(int size) {
    Change(segmentSize_, size);
}

void TSegmentReadout::SetDigitSpacing(int spacing) {
    Change(spacing_, spacing);
}

void TSegmentReadout::Invalidate(const QRect& area) {
    TFramePacer::Shared().Request(this, area);
}

void TSegmentReadout::InvalidateChangedCells(std::span<const QRect> cells,
                                             std::span<const int> before,
                                             std::span<const int> after) {
    QRect changed;
    // Stops at the shortest of the three lists, so a length mismatch never reads past an end.
    for (std::size_t i = 0; i < cells.size() && i < before.size() && i < after.size(); ++i) {
        if (before[i] != after[i]) {
            // The union is one bounding rectangle, so unchanged cells between two changed ones are
            // repainted too.
            changed |= cells[i];
        }
    }
    // A null rectangle passed to Invalidate stands for the whole widget, so without this test an
    // unchanged value would repaint everything.
    if (!changed.isNull()) {
        Invalidate(changed);
    }
}

void TSegmentReadout::PaintDigit(QPainter& painter, const QRect& cell, int digit,
                                 int thickness) const {
    const std::uint8_t lit = DigitSegments(digit);
    const auto segments = SegmentRects(cell, thickness);
    for (int i = 0; i < kSegmentCount; ++i) {
        // Unlit segments are filled as well, in the dim colour; a blank cell therefore shows a dim
        // 8.
        FillSegment(painter, segments[static_cast<std::size_t>(i)], (lit & (1U << i)) != 0U);
    }
}

void TSegmentReadout::FillSegment(QPainter& painter, const QRect& segment, bool lit) const {
    painter.fillRect(segment, ToQColor(lit ? color_ : UnlitColor(color_)));
}

void TSegmentReadout::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // WA_OpaquePaintEvent leaves the old pixels in place, so this fill must come first and cover
    // the whole widget.
    painter.fillRect(rect(), ToQColor(clBlack));
    PaintCells(painter);
}
