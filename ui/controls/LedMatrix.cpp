/*
 * Keeps a grid of lit or unlit indicators, paints them and turns mouse and keyboard presses into
 * one signal. States and names sit in flat vectors addressed through IndexOf, which also checks
 * the bounds. Painting, hit testing and partial repaints share IndicatorRect, so they agree on
 * where an indicator is. Mouse, keyboard and accessible actions meet in PressIndicator, while
 * SetActive changes the state, repaints that one indicator and tells assistive tools.
 */
#include "ui/controls/LedMatrix.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <stdexcept>

#include "ui/Accessibility.h"
#include "ui/controls/LedMatrixAccessible.h"
#include "ui/controls/QtColor.h"

namespace {

// The cast fails for any other object, and the null result says that this factory has no interface
// for it.
QAccessibleInterface* AccessibleMatrix(const QString& /*className*/, QObject* object) {
    auto* matrix = qobject_cast<TLedMatrix*>(object);
    return matrix == nullptr ? nullptr : new TLedMatrixAccessible(matrix);
}

}  // namespace

// Negative counts become 0, which gives an empty matrix. The initialisers read members set before
// them, so rows_, cols_, active_ and names_ must stay declared in this order.
TLedMatrix::TLedMatrix(int rows, int cols, QWidget* parent)
    : QWidget(parent),
      rows_(std::max(0, rows)),
      cols_(std::max(0, cols)),
      active_(static_cast<std::size_t>(rows_ * cols_), false),
      names_(active_.size()) {
    // Tab only: a mouse press acts on an indicator and need not move the focus here.
    setFocusPolicy(Qt::TabFocus);
    EnsureAccessibleFactory(AccessibleMatrix);
}

// Counts row by row: with 8 columns, row 1 and column 2 give 1 * 8 + 2 = 10. The accessible
// children use the same numbering. Both coordinates are checked, since a column too large would
// otherwise land in the next row.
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
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        // The child number must equal the index that TLedMatrixAccessible::child takes, or the
        // change would be reported for another indicator.
        event.setChild(static_cast<int>(index));
        QAccessible::updateAccessibility(&event);
    }
}

QString TLedMatrix::IndicatorName(int row, int col) const {
    return names_[IndexOf(row, col)];
}

void TLedMatrix::SetIndicatorName(int row, int col, const QString& name) {
    names_[IndexOf(row, col)] = name;
}

// Leaves the lit state alone: a press changes it only if a receiver of the signal calls SetActive.
void TLedMatrix::PressIndicator(int row, int col) {
    IndexOf(row, col);  // the same bounds as everywhere else
    emit OnMouseDownIndicator(row, col);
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

// With the default sizes, column 3 of row 2 starts at x = 3 * (16 + 2) = 54 and y = 2 * 11 = 22,
// before any mirroring.
QRect TLedMatrix::IndicatorRect(int row, int col) const {
    // The first column at the start edge: the right one in a right-to-left language.
    return QStyle::visualRect(layoutDirection(), rect(),
                              {margin_ + col * (indicator_.width() + hSpacing_),
                               margin_ + row * (indicator_.height() + vSpacing_),
                               indicator_.width(), indicator_.height()});
}

// Testing the rectangles themselves covers mirrored layouts too, and a point in a gap or margin
// finds nothing.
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
        PressIndicator(cell->row, cell->col);
    }
}

void TLedMatrix::keyPressEvent(QKeyEvent* event) {
    // With no cells the upper limits below would be -1 and there would be nothing to press.
    if (rows_ == 0 || cols_ == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    TCell next = current_;
    // The arrows move the way the row runs on screen.
    const int rightwards = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            // In a right-to-left layout rightwards is -1, so Right lowers the column and Left
            // raises it. The clamp stops at the edges instead of wrapping round.
            next.col =
                std::clamp(next.col + (event->key() == Qt::Key_Right ? rightwards : -rightwards), 0,
                           cols_ - 1);
            break;
        case Qt::Key_Up:
            next.row = std::max(0, next.row - 1);
            break;
        case Qt::Key_Down:
            next.row = std::min(rows_ - 1, next.row + 1);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            PressIndicator(current_.row, current_.col);
            return;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // Both the old and the new cell need repainting, one to lose the white rim and one to gain it.
    update(IndicatorRect(current_.row, current_.col));
    current_ = next;
    update(IndicatorRect(current_.row, current_.col));
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(static_cast<int>(IndexOf(current_.row, current_.col)));
        QAccessible::updateAccessibility(&focus);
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
            // Insetting by one pixel on each side leaves the black fill showing as a rim; a 16 ×
            // 11 indicator keeps a 14 × 9 centre.
            painter.fillRect(led.adjusted(1, 1, -1, -1), Active(row, col) ? lit : unlit);
        }
    }
    if (hasFocus() && rows_ > 0 && cols_ > 0) {
        // The rim of the indicator the keyboard acts on turns white.
        painter.setPen(Qt::white);
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so both are
        // reduced by one to stay on the rim.
        painter.drawRect(IndicatorRect(current_.row, current_.col).adjusted(0, 0, -1, -1));
    }
}
