#include "ui/snapshot/TSnapshotMemo.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleHints>
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "ui/Accessibility.h"
#include "ui/snapshot/StoredTextMime.h"
#include "ui/snapshot/TSnapshotMemoAccessible.h"
#include "ui/snapshot/WrappedRows.h"

namespace {

// Room between the box's edge and the text, as a text box leaves it.
constexpr int kMargin = 4;

QAccessibleInterface* AccessibleMemo(const QString& /*className*/, QObject* object) {
    auto* memo = qobject_cast<TSnapshotMemo*>(object);
    return memo == nullptr ? nullptr : new TSnapshotMemoAccessible(memo);
}

}  // namespace

TSnapshotMemo::TSnapshotMemo(QWidget* parent) : QAbstractScrollArea(parent) {
    // Assistive tools read the lists through an interface of their own.
    EnsureAccessibleFactory(AccessibleMemo);
    // The lines are the same bytes in every language and read left to right, with the
    // scroll bars where a left-to-right text has them.
    setLayoutDirection(Qt::LeftToRight);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    MakeReadOnly();
}

void TSnapshotMemo::MakeReadOnly() {
    // An empty menu would still pop up as a blank box, and deferring to the parent
    // could show another menu: prevent the menu outright.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TSnapshotMemo::ShowLines(const SnapshotList& lines) {
    const std::size_t shown = text_.LineCount();
    const bool kept = text_.Show(lines);
    UpdateScrollRange(true);
    if (kept) {
        UpdateLinesFrom(shown);
    } else {
        viewport()->update();
    }
}

// A refresh that only adds lines draws them alone: the box sends its pixels to the X
// server over the connection, a whole list's worth per snapshot otherwise.
void TSnapshotMemo::UpdateLinesFrom(std::size_t line) {
    const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
    if (line < first) {
        viewport()->update();
        return;
    }
    const WrappedRows rows = Rows();
    int y = 0;
    for (std::size_t n = first; n < line && y < viewport()->height(); ++n) {
        y += static_cast<int>(rows.RowsOf(LineLength(n))) * RowHeight();
    }
    if (y < viewport()->height()) {
        viewport()->update(0, y, viewport()->width(), viewport()->height() - y);
    }
}

void TSnapshotMemo::ClearLines() {
    text_.Clear();
    UpdateScrollRange(true);
    viewport()->update();
}

void TSnapshotMemo::selectAll() {
    text_.SelectAll();
    viewport()->update();
}

void TSnapshotMemo::copy() const {
    CopyTo(QClipboard::Clipboard);
}

void TSnapshotMemo::CopyTo(QClipboard::Mode mode) const {
    TSharedText text = text_.SelectedShared();
    if (text.size() == 0) {
        return;
    }
    // The stored UTF-8 as it is, not copied: the clipboard hands it out unconverted, where
    // a QString would take twice the memory and a conversion each way.
    QGuiApplication::clipboard()->setMimeData(new TStoredTextMime(std::move(text)), mode);
}

void TSnapshotMemo::Select(Position anchor, Position cursor) {
    text_.Select(anchor, cursor);
    viewport()->update();
}

void TSnapshotMemo::ScrollToLine(std::size_t line) {
    verticalScrollBar()->setValue(static_cast<int>(std::min(line, text_.LineCount())));
}

QRect TSnapshotMemo::CharacterRect(std::size_t line, qsizetype column) const {
    const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
    if (line < first || line >= text_.LineCount()) {
        return {};
    }
    const WrappedRows rows = Rows();
    int y = 0;
    for (std::size_t n = first; n < line; ++n) {
        y += static_cast<int>(rows.RowsOf(LineLength(n))) * RowHeight();
    }
    const QString text = text_.LineText(line);
    const qsizetype rowStart = rows.RowStart(rows.RowOf(column));
    y += static_cast<int>(rows.RowOf(column)) * RowHeight();
    if (y >= viewport()->height()) {
        return {};
    }
    const QString row = text.mid(rowStart, rows.Columns());
    const qsizetype inRow = column - rowStart;
    const int x = kMargin + fontMetrics().horizontalAdvance(row.left(inRow));
    return {x, y, fontMetrics().horizontalAdvance(row.mid(inRow, 1)), RowHeight()};
}

void TSnapshotMemo::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    // A painter starts in the application's direction, not the widget's.
    painter.setLayoutDirection(layoutDirection());
    painter.setPen(palette().color(QPalette::Text));
    const Position from = text_.Clamped(std::min(text_.Anchor(), text_.Cursor()));
    const Position to = text_.Clamped(std::max(text_.Anchor(), text_.Cursor()));
    const int columns = Rows().Columns();
    int y = 0;
    for (auto line = static_cast<std::size_t>(verticalScrollBar()->value());
         line < text_.LineCount() && y < viewport()->height(); ++line) {
        const QString text = text_.LineText(line);
        // The selected columns of this line.
        const qsizetype selectedFrom = line < from.line    ? text.size()
                                       : line == from.line ? from.column
                                                           : 0;
        const qsizetype selectedTo = line > to.line ? 0 : line == to.line ? to.column : text.size();
        qsizetype rowStart = 0;
        do {
            DrawRow(painter, text.mid(rowStart, columns), y, selectedFrom - rowStart,
                    selectedTo - rowStart);
            y += RowHeight();
            rowStart += columns;
        } while (rowStart < text.size() && y < viewport()->height());
    }
}

void TSnapshotMemo::DrawRow(QPainter& painter, const QString& row, int y, qsizetype selectedFrom,
                            qsizetype selectedTo) const {
    const QFontMetrics metrics = fontMetrics();
    const int baseline = y + metrics.ascent();
    painter.drawText(kMargin, baseline, row);
    selectedFrom = std::clamp<qsizetype>(selectedFrom, 0, row.size());
    selectedTo = std::clamp<qsizetype>(selectedTo, 0, row.size());
    if (selectedFrom >= selectedTo) {
        return;
    }
    const int left = kMargin + metrics.horizontalAdvance(row.left(selectedFrom));
    const QString selected = row.mid(selectedFrom, selectedTo - selectedFrom);
    painter.fillRect(left, y, metrics.horizontalAdvance(selected), RowHeight(),
                     palette().brush(QPalette::Highlight));
    painter.save();
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(left, baseline, selected);
    painter.restore();
}

void TSnapshotMemo::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Rows re-wrap; a box that showed the newest line keeps showing it.
    const QScrollBar* bar = verticalScrollBar();
    UpdateScrollRange(bar->value() == bar->maximum());
}

void TSnapshotMemo::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        const QScrollBar* bar = verticalScrollBar();
        UpdateScrollRange(bar->value() == bar->maximum());
    }
}

void TSnapshotMemo::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = verticalScrollBar();
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::MoveToStartOfDocument)) {
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event->matches(QKeySequence::MoveToEndOfDocument)) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        // Arrows and pages scroll; the rest goes on to the window.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TSnapshotMemo::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const Position at = PositionAt(event->position().toPoint());
    const bool thirdClick =
        doubleClicked_ && at.line == doubleClickLine_ &&
        event->timestamp() - doubleClickTime_ <
            static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    doubleClicked_ = false;
    if (thirdClick && at.line < text_.LineCount()) {
        Select({at.line, 0}, {at.line, LineLength(at.line)});
        drag_ = Drag::Fixed;
        return;
    }
    Select(event->modifiers().testFlag(Qt::ShiftModifier) ? text_.Anchor() : at, at);
    drag_ = Drag::Characters;
}

void TSnapshotMemo::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const Position at = PositionAt(event->position().toPoint());
    const QString text = at.line < text_.LineCount() ? text_.LineText(at.line) : QString();
    if (text.isEmpty()) {
        return;
    }
    const auto [from, to] = WordAround(text, at.column);
    Select({at.line, from}, {at.line, to});
    drag_ = Drag::Fixed;
    doubleClicked_ = true;
    doubleClickTime_ = event->timestamp();
    doubleClickLine_ = at.line;
}

void TSnapshotMemo::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ != Drag::Characters || !event->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    const QPoint at = event->position().toPoint();
    // Dragging past an edge scrolls on, a line at a time.
    if (at.y() < 0) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (at.y() >= viewport()->height()) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    Select(text_.Anchor(), PositionAt(at));
}

void TSnapshotMemo::mouseReleaseEvent(QMouseEvent* event) {
    // The selection ends where the last move left it.
    event->accept();
    if (event->button() != Qt::LeftButton || drag_ == Drag::None) {
        return;
    }
    drag_ = Drag::None;
    if (QGuiApplication::clipboard()->supportsSelection()) {
        CopyTo(QClipboard::Selection);
    }
}

void TSnapshotMemo::scrollContentsBy(int /*dx*/, int dy) {
    // The scroll bar counts lines; the rows that stay in view move, as pixels, by the
    // height of the lines scrolled past, and only the rows that come into view are drawn.
    const auto top = static_cast<std::size_t>(verticalScrollBar()->value());
    const auto lines = static_cast<std::size_t>(std::abs(dy));
    const std::size_t from = dy < 0 ? top - lines : top;
    const std::size_t to = from + lines;
    const WrappedRows rows = Rows();
    int pixels = 0;
    for (std::size_t n = from; n < to && n < text_.LineCount() && pixels < viewport()->height();
         ++n) {
        pixels += static_cast<int>(rows.RowsOf(LineLength(n))) * RowHeight();
    }
    if (dy == 0 || pixels >= viewport()->height()) {
        viewport()->update();
    } else {
        viewport()->scroll(0, dy < 0 ? -pixels : pixels);
    }
}

WrappedRows TSnapshotMemo::Rows() const {
    // A fixed-pitch face's advance need not be a whole number of pixels.
    const qreal advance = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'));
    const int width = viewport()->width() - 2 * kMargin;
    return WrappedRows(static_cast<int>(width / std::max<qreal>(1, advance)));
}

qsizetype TSnapshotMemo::LineLength(std::size_t line) const {
    return text_.LineText(line).size();
}

int TSnapshotMemo::RowHeight() const {
    return fontMetrics().lineSpacing();
}

void TSnapshotMemo::UpdateScrollRange(bool toBottom) {
    QScrollBar* bar = verticalScrollBar();
    const int last = static_cast<int>(
        Rows().FirstLineOfLastPage(text_.LineCount(), viewport()->height() / RowHeight(),
                                   [this](std::size_t line) { return LineLength(line); }));
    // A shrinking range moves the value here, where the area hears of it.
    if (bar->value() > last) {
        bar->setValue(last);
    }
    {
        // After each range change the area queues a check whether to show or hide its
        // bars; both are always on, and a burst of lines would queue one check per line.
        const QSignalBlocker quiet(bar);
        bar->setRange(0, last);
    }
    bar->setPageStep(std::max(1, viewport()->height() / RowHeight()));
    if (toBottom) {
        bar->setValue(last);
    }
}

TSnapshotMemo::Position TSnapshotMemo::PositionAt(QPoint point) const {
    const std::size_t count = text_.LineCount();
    if (count == 0) {
        return {};
    }
    const WrappedRows rows = Rows();
    const int row = std::max(0, point.y()) / RowHeight();
    const auto [line, rowsAbove] =
        rows.LineAt(static_cast<std::size_t>(verticalScrollBar()->value()), count, row,
                    [this](std::size_t n) { return LineLength(n); });
    const QString text = text_.LineText(line);
    const qsizetype rowStart =
        rows.RowStart(std::min<qsizetype>(row - rowsAbove, rows.RowsOf(text.size()) - 1));
    const QString rowText = text.mid(rowStart, rows.Columns());
    // The character boundary nearest the point.
    const QFontMetrics metrics = fontMetrics();
    qsizetype column = 0;
    while (column < rowText.size() &&
           kMargin + metrics.horizontalAdvance(rowText.left(column)) +
                   metrics.horizontalAdvance(rowText.mid(column, 1)) / 2 <
               point.x()) {
        ++column;
    }
    return {line, rowStart + column};
}
