#pragma once

#include "ui/controls/SegmentReadout.h"

// Hours, minutes and seconds of a time given in days, on eight cells HH:MM:SS. The
// colons are always lit.
class TSevenSegmentClock final : public TSegmentReadout {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSevenSegmentClock)

public:
    explicit TSevenSegmentClock(QWidget* parent = nullptr);
    ~TSevenSegmentClock() override = default;

    double Time() const { return time_; }
    void SetTime(double days);

    QString ShownText() const override;

private:
    void PaintCells(QPainter& painter) const override;

    double time_ = 0.0;
};
