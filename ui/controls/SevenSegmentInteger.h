#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

#include "ui/controls/SegmentReadout.h"

// An integer on DigitCount cells, filled from the right with leading cells blank, and
// with ShowSign a sign cell in front: a small plus for a value of zero or more, a minus
// for a negative one.
class TSevenSegmentInteger final : public TSegmentReadout {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSevenSegmentInteger)

public:
    explicit TSevenSegmentInteger(QWidget* parent = nullptr);
    ~TSevenSegmentInteger() override = default;

    std::int32_t Value() const { return value_; }
    void SetValue(std::int32_t value);

    int DigitCount() const { return digitCount_; }
    void SetDigitCount(int count);
    bool ShowSign() const { return showSign_; }
    void SetShowSign(bool show);

    QString ShownText() const override;

private:
    std::vector<QRect> Cells() const;
    std::vector<int> CellCodes() const;
    void PaintCells(QPainter& painter) const override;

    std::int32_t value_ = 0;
    int digitCount_ = 1;
    bool showSign_ = false;
};
