/*
 * Presents the list box to assistive tools as read-only text of many lines with at most one
 * selection. The tools count in int offsets into the whole text; each request is turned into a
 * line and column, or back, by the memo's SnapshotText, and nothing is kept here. Changes to the
 * selection go through the memo's Select(), which also repaints it. Points and rectangles are in
 * screen coordinates outside and in viewport coordinates inside.
 */
#include "ui/snapshot/TSnapshotMemoAccessible.h"

#include <algorithm>
#include <limits>

#include "ui/snapshot/TSnapshotMemo.h"

TSnapshotMemoAccessible::TSnapshotMemoAccessible(TSnapshotMemo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText) {}

TSnapshotMemo* TSnapshotMemoAccessible::Memo() const {
    // The cast holds because the constructor takes nothing but a TSnapshotMemo.
    return static_cast<TSnapshotMemo*>(widget());
}

QAccessible::State TSnapshotMemoAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The role given to the constructor is that of editable text; this flag tells tools that they
    // cannot type into it.
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString TSnapshotMemoAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Value ? Memo()->Text().PlainText() : QAccessibleWidget::text(t);
}

void* TSnapshotMemoAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        // The result travels as a void*, so it must be cast to the text interface first: that
        // base's address can differ from the object's own.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

namespace {

// Offsets past an int's range (a list of some two thousand million characters) are
// cut to its end.
int ToInt(qsizetype offset) {
    return static_cast<int>(std::min<qsizetype>(offset, std::numeric_limits<int>::max()));
}

}  // namespace

void TSnapshotMemoAccessible::selection(int selectionIndex, int* startOffset,
                                        int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Any other index, or an empty selection, leaves both offsets at 0.
    if (selectionIndex == 0 && selectionCount() == 1) {
        const SnapshotText& text = Memo()->Text();
        // minmax hands back references: to these, not to temporaries.
        const SnapshotText::Position anchor = text.Anchor();
        const SnapshotText::Position cursor = text.Cursor();
        // After a drag backwards the cursor lies before the anchor, but tools expect the start
        // first.
        const auto [from, to] = std::minmax(anchor, cursor);
        *startOffset = ToInt(text.OffsetOf(from));
        *endOffset = ToInt(text.OffsetOf(to));
    }
}

int TSnapshotMemoAccessible::selectionCount() const {
    return Memo()->Text().SelectedText().isEmpty() ? 0 : 1;
}

void TSnapshotMemoAccessible::addSelection(int startOffset, int endOffset) {
    // There is one selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void TSnapshotMemoAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        const SnapshotText::Position cursor = Memo()->Text().Cursor();
        // Dropping the selection leaves the cursor where it was.
        Memo()->Select(cursor, cursor);
    }
}

void TSnapshotMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        const SnapshotText& text = Memo()->Text();
        // The start becomes the anchor and the end the cursor. PositionOf() brings offsets outside
        // the text to a place that exists.
        Memo()->Select(text.PositionOf(startOffset), text.PositionOf(endOffset));
    }
}

int TSnapshotMemoAccessible::cursorPosition() const {
    const SnapshotText& text = Memo()->Text();
    return ToInt(text.OffsetOf(text.Cursor()));
}

void TSnapshotMemoAccessible::setCursorPosition(int position) {
    const SnapshotText::Position at = Memo()->Text().PositionOf(position);
    // Moving the cursor drops the selection, as anchor and cursor move together.
    Memo()->Select(at, at);
}

QString TSnapshotMemoAccessible::text(int startOffset, int endOffset) const {
    const SnapshotText& text = Memo()->Text();
    return text.TextBetween(text.PositionOf(startOffset), text.PositionOf(endOffset));
}

int TSnapshotMemoAccessible::characterCount() const {
    const SnapshotText& text = Memo()->Text();
    // The line one past the last clamps to the end of the text, whose offset is the length: for
    // "ab" and "cd", {2, 0} becomes {1, 2}, and 3 + 2 = 5.
    return ToInt(text.OffsetOf({text.LineCount(), 0}));
}

QRect TSnapshotMemoAccessible::characterRect(int offset) const {
    const TSnapshotMemo& memo = *Memo();
    const SnapshotText::Position at = memo.Text().PositionOf(offset);
    const QRect inViewport = memo.CharacterRect(at.line, at.column);
    // The rectangle is empty for a character off screen and also at a line's end, where there is
    // no character to measure; moved to screen coordinates it would look like a real place.
    return inViewport.isEmpty() ? QRect()
                                : inViewport.translated(memo.viewport()->mapToGlobal(QPoint(0, 0)));
}

int TSnapshotMemoAccessible::offsetAtPoint(const QPoint& point) const {
    const TSnapshotMemo& memo = *Memo();
    const QPoint inViewport = memo.viewport()->mapFromGlobal(point);
    // PositionAt() gives the nearest place for any point, so points outside the box must be turned
    // away here.
    if (!memo.viewport()->rect().contains(inViewport)) {
        return -1;
    }
    return ToInt(memo.Text().OffsetOf(memo.PositionAt(inViewport)));
}

void TSnapshotMemoAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
    // Only the start counts: its line goes to the top of the box, as far as the scroll range
    // allows.
    Memo()->ScrollToLine(Memo()->Text().PositionOf(startIndex).line);
}

QString TSnapshotMemoAccessible::attributes(int /*offset*/, int* startOffset,
                                            int* endOffset) const {
    // One face and colour throughout: no attributes to tell.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
