#pragma once

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QRect>
#include <QString>
#include <compare>
#include <cstddef>
#include <string_view>

class SnapshotList;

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

    // A place in the text: before the character at `column` (in UTF-16 units) of `line`.
    struct Position {
        std::size_t line = 0;
        qsizetype column = 0;
        auto operator<=>(const Position&) const = default;
    };

    void selectAll();
    void copy() const;
    QString SelectedText() const;
    // Every line shown, joined by '\n'.
    QString toPlainText() const;

    std::size_t LineCount() const;
    QString LineText(std::size_t line) const;
    Position Anchor() const { return anchor_; }
    Position Cursor() const { return cursor_; }
    void Select(Position anchor, Position cursor);
    QString TextBetween(Position from, Position to) const;
    // Positions as offsets into toPlainText().
    qsizetype OffsetOf(Position position) const;
    Position PositionOf(qsizetype offset) const;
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
    QString Decoded(std::string_view text) const;
    // The stored bytes from one place to another, in either order.
    std::string_view StoredBetween(Position from, Position to) const;
    int Columns() const;
    int RowHeight() const;
    qsizetype RowsOf(const QString& text) const;
    std::size_t FirstLineOfLastPage() const;
    void UpdateScrollRange(bool toBottom);
    Position Clamped(Position position) const;
    void DrawRow(class QPainter& painter, const QString& row, int y, qsizetype selectedFrom,
                 qsizetype selectedTo) const;

    const SnapshotList* lines_ = nullptr;
    std::size_t shown_ = 0;
    Position anchor_;
    Position cursor_;
    Drag drag_ = Drag::None;
    // When and on which line the last double click came: a press soon after on the same
    // line is the third click.
    quint64 doubleClickTime_ = 0;
    std::size_t doubleClickLine_ = 0;
    bool doubleClicked_ = false;
};
