#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "engine/Colors.h"

// Rows × columns of clickable indicators, each lit or not; all unlit at creation.
class TLedMatrix final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLedMatrix)

public:
    struct TCell {
        int row = 0;
        int col = 0;
    };

    TLedMatrix(int rows, int cols, QWidget* parent = nullptr);
    ~TLedMatrix() override = default;

    int RowCount() const { return rows_; }
    int ColCount() const { return cols_; }

    // Both throw std::out_of_range("Index out of bounds") outside the matrix.
    bool Active(int row, int col) const;
    void SetActive(int row, int col, bool active);

    void SetIndicatorSize(QSize size);
    void SetOuterMargin(int margin);
    void SetSpacing(int horizontal, int vertical);

    TColor ActiveColor() const { return activeColor_; }
    QRect IndicatorRect(int row, int col) const;
    std::optional<TCell> IndicatorAt(QPoint point) const;

signals:
    // Any mouse button pressed over an indicator (not between indicators).
    void OnMouseDownIndicator(int Row, int Col);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::size_t IndexOf(int row, int col) const;

    int rows_;
    int cols_;
    std::vector<bool> active_;
    QSize indicator_{16, 11};
    int margin_ = 0;
    int hSpacing_ = 2;
    int vSpacing_ = 0;
    TColor activeColor_ = clLime;
};
