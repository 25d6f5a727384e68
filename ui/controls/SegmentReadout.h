#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>

#include "engine/Colors.h"

class QPainter;

// What the clock and the integer readouts share: the segment colour (unlit segments
// are always drawn, at a third of it), an opaque black background, the cell settings,
// and repainting paced to the display frame.
class TSegmentReadout : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSegmentReadout)

public:
    ~TSegmentReadout() override = default;

    TColor SegmentColor() const { return color_; }
    void SetSegmentColor(TColor color);

    int SegmentMargin() const { return margin_; }
    void SetSegmentMargin(int margin);
    int SegmentSize() const { return segmentSize_; }
    void SetSegmentSize(int size);
    int DigitSpacing() const { return spacing_; }
    void SetDigitSpacing(int spacing);

    // What the cells show, as text: "01:02:03" on the clock, the digits (after the sign,
    // when shown) on an integer readout.
    virtual QString ShownText() const = 0;
    // What a screen reader hears: the owner's words around the shown text, or that alone.
    QString AccessibleText() const { return accessibleText_ ? accessibleText_() : ShownText(); }
    void SetAccessibleText(std::function<QString()> text) { accessibleText_ = std::move(text); }

protected:
    explicit TSegmentReadout(QWidget* parent);

    // The shown value changed: repaint at the next display frame, all of it or `area`.
    void Invalidate(const QRect& area = {});
    // Repaints the cells whose contents differ between `before` and `after`, one code per
    // cell as PaintCells draws them: a readout that runs changes a few cells a frame.
    void InvalidateChangedCells(std::span<const QRect> cells, std::span<const int> before,
                                std::span<const int> after);

    // Stores a setting and repaints, unless it already has that value.
    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) {
            return;
        }
        setting = value;
        Invalidate();
    }

    virtual void PaintCells(QPainter& painter) const = 0;
    void PaintDigit(QPainter& painter, const QRect& cell, int digit, int thickness) const;
    void FillSegment(QPainter& painter, const QRect& segment, bool lit) const;

private:
    void paintEvent(QPaintEvent* event) final;

    std::function<QString()> accessibleText_;
    TColor color_ = clGreen;
    int margin_ = 0;
    int segmentSize_ = 2;
    int spacing_ = 0;
};
