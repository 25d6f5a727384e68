#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "engine/Colors.h"

// Rows × columns of clickable indicators, each lit or not; all unlit at creation. From the
// keyboard, Tab reaches the matrix, the arrow keys choose an indicator and Space or Enter
// press it. Screen readers find each indicator as a check box, lit meaning checked.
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

    // The indicator's name for screen readers; empty until the owner gives one.
    QString IndicatorName(int row, int col) const;
    void SetIndicatorName(int row, int col, const QString& name);

    // Does what a mouse press on the indicator does.
    void PressIndicator(int row, int col);
    // The indicator the keyboard acts on.
    TCell CurrentIndicator() const { return current_; }

    TColor ActiveColor() const { return activeColor_; }
    QRect IndicatorRect(int row, int col) const;
    std::optional<TCell> IndicatorAt(QPoint point) const;

signals:
    // Any mouse button pressed over an indicator (not between indicators).
    void OnMouseDownIndicator(int Row, int Col);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::size_t IndexOf(int row, int col) const;

    int rows_;
    int cols_;
    std::vector<bool> active_;
    std::vector<QString> names_;
    TCell current_;
    QSize indicator_{16, 11};
    int margin_ = 0;
    int hSpacing_ = 2;
    int vSpacing_ = 0;
    TColor activeColor_ = clLime;
};
