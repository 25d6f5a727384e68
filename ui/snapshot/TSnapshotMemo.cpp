#include "ui/snapshot/TSnapshotMemo.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>
#include <string_view>
#include <utility>

#include "snapshot/SnapshotList.h"
#include "ui/Accessibility.h"
#include "ui/snapshot/TSnapshotMemoAccessible.h"
#include "ui/snapshot/Utf16Units.h"

namespace {

// Room between the box's edge and the text, as a text box leaves it.
constexpr int kMargin = 4;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Bytes of the first `column` UTF-16 units of `line`.
std::size_t ByteOffset(std::string_view line, qsizetype column) {
    return BytesOfUtf16Units(line, static_cast<std::size_t>(std::max<qsizetype>(0, column)));
}

// Brackets, the equals sign and the slash part the fields of a line even between digits.
bool PartsFields(QChar c) {
    return c.isSpace() || QStringView(u"[]()<>{}=/").contains(c);
}

// The word at `column` of `text`: a run of letters and digits, joined by single marks
// between them, so that a time such as 01:02:03.456789 is one word.
std::pair<qsizetype, qsizetype> WordAround(const QString& text, qsizetype column) {
    const auto inWord = [&](qsizetype at) {
        if (at < 0 || at >= text.size() || PartsFields(text[at])) {
            return false;
        }
        return text[at].isLetterOrNumber() ||
               (at > 0 && at + 1 < text.size() && text[at - 1].isLetterOrNumber() &&
                text[at + 1].isLetterOrNumber());
    };
    column = std::min(column, text.size() - 1);
    if (!inWord(column)) {
        return {column, column + 1};
    }
    qsizetype from = column;
    while (inWord(from - 1)) {
        --from;
    }
    qsizetype to = column + 1;
    while (inWord(to)) {
        ++to;
    }
    return {from, to};
}

QAccessibleInterface* AccessibleMemo(const QString& /*className*/, QObject* object) {
    auto* memo = qobject_cast<TSnapshotMemo*>(object);
    return memo == nullptr ? nullptr : new TSnapshotMemoAccessible(memo);
}

}  // namespace

TSnapshotMemo::TSnapshotMemo(QWidget* parent) : QAbstractScrollArea(parent) {
    // Assistive tools read the lists through an interface of their own.
    EnsureAccessibleFactory(AccessibleMemo);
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
    if (&lines != lines_ || lines.size() < shown_) {
        anchor_ = cursor_ = Position{};
    }
    lines_ = &lines;
    shown_ = lines.size();
    UpdateScrollRange(true);
    viewport()->update();
}

void TSnapshotMemo::ClearLines() {
    shown_ = 0;
    anchor_ = cursor_ = Position{};
    UpdateScrollRange(true);
    viewport()->update();
}

void TSnapshotMemo::selectAll() {
    const std::size_t count = LineCount();
    anchor_ = Position{};
    cursor_ = count == 0 ? Position{} : Position{count - 1, LineText(count - 1).size()};
    viewport()->update();
}

void TSnapshotMemo::copy() const {
    CopyTo(QClipboard::Clipboard);
}

void TSnapshotMemo::CopyTo(QClipboard::Mode mode) const {
    const std::string_view text = StoredBetween(anchor_, cursor_);
    if (text.empty()) {
        return;
    }
    // The stored UTF-8 as it is, copied once: the clipboard hands it out unconverted,
    // where a QString would take twice the memory and a conversion each way.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain"),
                  QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    QGuiApplication::clipboard()->setMimeData(data, mode);
}

QString TSnapshotMemo::SelectedText() const {
    return TextBetween(anchor_, cursor_);
}

QString TSnapshotMemo::TextBetween(Position from, Position to) const {
    return Decoded(StoredBetween(from, to));
}

std::string_view TSnapshotMemo::StoredBetween(Position from, Position to) const {
    from = Clamped(from);
    to = Clamped(to);
    if (to < from) {
        std::swap(from, to);
    }
    if (from == to) {
        return {};
    }
    // The stored text of the lines spanned, cut at both ends.
    std::string_view text = lines_->Text(from.line, to.line + 1);
    const std::string_view last = (*lines_)[to.line];
    text.remove_suffix(last.size() - ByteOffset(last, to.column));
    text.remove_prefix(ByteOffset((*lines_)[from.line], from.column));
    return text;
}

void TSnapshotMemo::Select(Position anchor, Position cursor) {
    anchor_ = Clamped(anchor);
    cursor_ = Clamped(cursor);
    viewport()->update();
}

qsizetype TSnapshotMemo::OffsetOf(Position position) const {
    position = Clamped(position);
    if (LineCount() == 0) {
        return 0;
    }
    // A byte is a character in an ASCII list; otherwise count the characters before.
    const std::size_t lineStart = lines_->Start(position.line);
    return static_cast<qsizetype>(
               lines_->Ascii() ? lineStart
                               : Utf16Length(lines_->Text(0, LineCount()).substr(0, lineStart))) +
           position.column;
}

TSnapshotMemo::Position TSnapshotMemo::PositionOf(qsizetype offset) const {
    const std::size_t count = LineCount();
    if (count == 0 || offset <= 0) {
        return {};
    }
    const std::string_view text = lines_->Text(0, count);
    const auto units = static_cast<std::size_t>(offset);
    const std::size_t at =
        lines_->Ascii() ? std::min(units, text.size()) : BytesOfUtf16Units(text, units);
    const std::size_t line = std::min(lines_->LineAt(at), count - 1);
    const std::string_view before = text.substr(lines_->Start(line), at - lines_->Start(line));
    return Clamped(
        {line, static_cast<qsizetype>(lines_->Ascii() ? before.size() : Utf16Length(before))});
}

void TSnapshotMemo::ScrollToLine(std::size_t line) {
    verticalScrollBar()->setValue(static_cast<int>(std::min(line, LineCount())));
}

QString TSnapshotMemo::toPlainText() const {
    return LineCount() == 0 ? QString() : Decoded(lines_->Text(0, LineCount()));
}

QRect TSnapshotMemo::CharacterRect(std::size_t line, qsizetype column) const {
    const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
    if (line < first || line >= LineCount()) {
        return {};
    }
    int y = 0;
    for (std::size_t n = first; n < line; ++n) {
        y += static_cast<int>(RowsOf(LineText(n))) * RowHeight();
    }
    const QString text = LineText(line);
    const qsizetype rowStart = column / Columns() * Columns();
    y += static_cast<int>(column / Columns()) * RowHeight();
    if (y >= viewport()->height()) {
        return {};
    }
    const QString row = text.mid(rowStart, Columns());
    const qsizetype inRow = column - rowStart;
    const int x = kMargin + fontMetrics().horizontalAdvance(row.left(inRow));
    return {x, y, fontMetrics().horizontalAdvance(row.mid(inRow, 1)), RowHeight()};
}

void TSnapshotMemo::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const Position from = Clamped(std::min(anchor_, cursor_));
    const Position to = Clamped(std::max(anchor_, cursor_));
    const int columns = Columns();
    int y = 0;
    for (auto line = static_cast<std::size_t>(verticalScrollBar()->value());
         line < LineCount() && y < viewport()->height(); ++line) {
        const QString text = LineText(line);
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
    if (thirdClick && at.line < LineCount()) {
        Select({at.line, 0}, {at.line, LineText(at.line).size()});
        drag_ = Drag::Fixed;
        return;
    }
    cursor_ = at;
    if (!event->modifiers().testFlag(Qt::ShiftModifier)) {
        anchor_ = cursor_;
    }
    drag_ = Drag::Characters;
    viewport()->update();
}

void TSnapshotMemo::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const Position at = PositionAt(event->position().toPoint());
    const QString text = at.line < LineCount() ? LineText(at.line) : QString();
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
    cursor_ = PositionAt(at);
    viewport()->update();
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

void TSnapshotMemo::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

std::size_t TSnapshotMemo::LineCount() const {
    // The list may have been emptied behind the box's back since the refresh.
    return lines_ == nullptr ? 0 : std::min(shown_, lines_->size());
}

QString TSnapshotMemo::Decoded(std::string_view text) const {
    // ASCII widens to UTF-16 several times faster than UTF-8 decodes: it counts with a
    // million lines on the clipboard.
    return lines_->Ascii() ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                           : FromUtf8(text);
}

QString TSnapshotMemo::LineText(std::size_t line) const {
    return Decoded((*lines_)[line]);
}

int TSnapshotMemo::Columns() const {
    // A fixed-pitch face's advance need not be a whole number of pixels.
    const qreal advance = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'));
    const int width = viewport()->width() - 2 * kMargin;
    return std::max(1, static_cast<int>(width / std::max<qreal>(1, advance)));
}

int TSnapshotMemo::RowHeight() const {
    return fontMetrics().lineSpacing();
}

qsizetype TSnapshotMemo::RowsOf(const QString& text) const {
    return std::max<qsizetype>(1, (text.size() + Columns() - 1) / Columns());
}

std::size_t TSnapshotMemo::FirstLineOfLastPage() const {
    const qsizetype rows = std::max(1, viewport()->height() / RowHeight());
    qsizetype used = 0;
    for (std::size_t line = LineCount(); line > 0; --line) {
        used += RowsOf(LineText(line - 1));
        if (used > rows) {
            return std::min(line, LineCount() - 1);
        }
    }
    return 0;
}

void TSnapshotMemo::UpdateScrollRange(bool toBottom) {
    QScrollBar* bar = verticalScrollBar();
    const int last = static_cast<int>(FirstLineOfLastPage());
    bar->setRange(0, last);
    bar->setPageStep(std::max(1, viewport()->height() / RowHeight()));
    if (toBottom) {
        bar->setValue(last);
    }
}

TSnapshotMemo::Position TSnapshotMemo::PositionAt(QPoint point) const {
    const std::size_t count = LineCount();
    if (count == 0) {
        return {};
    }
    const int row = std::max(0, point.y()) / RowHeight();
    int rowsAbove = 0;
    auto line = static_cast<std::size_t>(verticalScrollBar()->value());
    for (; line + 1 < count; ++line) {
        const auto rows = static_cast<int>(RowsOf(LineText(line)));
        if (row < rowsAbove + rows) {
            break;
        }
        rowsAbove += rows;
    }
    const QString text = LineText(line);
    const qsizetype rowStart = std::min<qsizetype>(row - rowsAbove, RowsOf(text) - 1) * Columns();
    const QString rowText = text.mid(rowStart, Columns());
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

TSnapshotMemo::Position TSnapshotMemo::Clamped(Position position) const {
    const std::size_t count = LineCount();
    if (count == 0) {
        return {};
    }
    if (position.line >= count) {
        return {count - 1, LineText(count - 1).size()};
    }
    position.column = std::min(position.column, LineText(position.line).size());
    return position;
}
