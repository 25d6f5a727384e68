#include "ui/controls/LedMatrix.h"

#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

#include "ui/controls/QtColor.h"

TLedMatrix::TLedMatrix(int rows, int cols, QWidget* parent)
    : QWidget(parent),
      rows_(std::max(0, rows)),
      cols_(std::max(0, cols)),
      active_(static_cast<std::size_t>(rows_ * cols_), false) {}

std::size_t TLedMatrix::IndexOf(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
        throw std::out_of_range("Index out of bounds");
    }
    return static_cast<std::size_t>(row * cols_ + col);
}

bool TLedMatrix::Active(int row, int col) const {
    return active_[IndexOf(row, col)];
}

void TLedMatrix::SetActive(int row, int col, bool active) {
    const std::size_t index = IndexOf(row, col);
    if (active_[index] == active) {
        return;
    }
    active_[index] = active;
    update(IndicatorRect(row, col));
}

void TLedMatrix::SetIndicatorSize(QSize size) {
    indicator_ = size;
    update();
}

void TLedMatrix::SetOuterMargin(int margin) {
    margin_ = margin;
    update();
}

void TLedMatrix::SetSpacing(int horizontal, int vertical) {
    hSpacing_ = horizontal;
    vSpacing_ = vertical;
    update();
}

QRect TLedMatrix::IndicatorRect(int row, int col) const {
    return {margin_ + col * (indicator_.width() + hSpacing_),
            margin_ + row * (indicator_.height() + vSpacing_), indicator_.width(),
            indicator_.height()};
}

std::optional<TLedMatrix::TCell> TLedMatrix::IndicatorAt(QPoint point) const {
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            if (IndicatorRect(row, col).contains(point)) {
                return TCell{row, col};
            }
        }
    }
    return std::nullopt;
}

// A double click arrives here too (QWidget's default), so fast presses all count.
void TLedMatrix::mousePressEvent(QMouseEvent* event) {
    if (const auto cell = IndicatorAt(event->position().toPoint())) {
        emit OnMouseDownIndicator(cell->row, cell->col);
    }
}

void TLedMatrix::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor lit = ToQColor(activeColor_);
    const QColor unlit = ToQColor(UnlitColor(activeColor_));
    const QColor rim = ToQColor(clBlack);
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const QRect led = IndicatorRect(row, col);
            painter.fillRect(led, rim);
            painter.fillRect(led.adjusted(1, 1, -1, -1), Active(row, col) ? lit : unlit);
        }
    }
}
