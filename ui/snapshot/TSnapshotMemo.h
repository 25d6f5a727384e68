#pragma once

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QRect>
#include <QString>
#include <cstddef>

#include "ui/snapshot/SnapshotText.h"

class SnapshotList;
class WrappedRows;

// A viewer list: the lines of one watch's snapshot list as they stood at the latest
// refresh, drawn straight from the list's own storage. Only the lines on screen are laid
// out, so a refresh costs the same at ten lines as at a million. Long lines wrap at the
// box's width, anywhere, so that wrapped rows keep the columns of the fixed-pitch face.
// Read-only: the user selects with the mouse (a double click takes a word, such as a time,
// a triple click the line) or Ctrl+A and copies with Ctrl+C; a mouse selection is also the
// window system's primary selection, for a middle-click paste.
class TSnapshotMemo final : public QAbstractScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSnapshotMemo)

public:
    explicit TSnapshotMemo(QWidget* parent = nullptr);

    // Right-click offers nothing.
    void MakeReadOnly();
    // Shows the lines `lines` holds now, scrolled to the newest. The box reads them from
    // `lines`, which must outlive it; lines added later show at the next refresh.
    void ShowLines(const SnapshotList& lines);
    void ClearLines();

    using Position = SnapshotText::Position;

    // What the box shows, its places and its selection.
    const SnapshotText& Text() const { return text_; }

    void selectAll();
    void copy() const;
    QString SelectedText() const { return text_.SelectedText(); }
    // Every line shown, joined by '\n'.
    QString toPlainText() const { return text_.PlainText(); }

    void Select(Position anchor, Position cursor);
    // The place nearest `point` of the viewport.
    Position PositionAt(QPoint point) const;
    // Where the character at `column` of `line` is drawn, in the viewport; empty when it
    // is not on screen.
    QRect CharacterRect(std::size_t line, qsizetype column) const;
    void ScrollToLine(std::size_t line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // What a drag with the left button held does.
    enum class Drag { None, Characters, Fixed };

    void CopyTo(QClipboard::Mode mode) const;
    // The rows at the viewport's width.
    WrappedRows Rows() const;
    int RowHeight() const;
    qsizetype LineLength(std::size_t line) const;
    void UpdateScrollRange(bool toBottom);
    void UpdateLinesFrom(std::size_t line);
    void DrawRow(class QPainter& painter, const QString& row, int y, qsizetype selectedFrom,
                 qsizetype selectedTo) const;

    SnapshotText text_;
    Drag drag_ = Drag::None;
    // When and on which line the last double click came: a press soon after on the same
    // line is the third click.
    quint64 doubleClickTime_ = 0;
    std::size_t doubleClickLine_ = 0;
    bool doubleClicked_ = false;
};
