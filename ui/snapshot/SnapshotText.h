#pragma once

#include <QString>
#include <compare>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/window/SharedClipboardText.h"

class SnapshotList;

// The text of a viewer list: the lines of one watch's snapshot list as they stood at
// the latest refresh, read straight from the list's own UTF-8, with places in it and a
// selection counted in UTF-16 units, as text boxes and assistive tools count.
class SnapshotText {
public:
    // A place in the text: before the character at `column` (in UTF-16 units) of `line`.
    struct Position {
        std::size_t line = 0;
        qsizetype column = 0;
        auto operator<=>(const Position&) const = default;
    };

    // Shows the lines `lines` holds now; it must outlive this. Returns whether the lines
    // shown before stay as they were, with any new ones after them. A list that is another
    // one, or shorter than before, or cleared since, drops the selection.
    bool Show(const SnapshotList& lines);
    void Clear();

    std::size_t LineCount() const;
    QString LineText(std::size_t line) const;
    // Every line shown, joined by '\n'.
    QString PlainText() const;

    Position Anchor() const { return anchor_; }
    Position Cursor() const { return cursor_; }
    void Select(Position anchor, Position cursor);
    void SelectAll();
    QString SelectedText() const;
    // The stored bytes of the selection.
    std::string_view SelectedBytes() const;
    // The same, held in the list's storage as the clipboard takes them: they stay as they
    // are when the list grows or is cleared.
    TSharedText SelectedShared() const;
    QString TextBetween(Position from, Position to) const;

    // Positions as offsets into PlainText().
    qsizetype OffsetOf(Position position) const;
    Position PositionOf(qsizetype offset) const;
    // The nearest place that exists now.
    Position Clamped(Position position) const;

private:
    QString Decoded(std::string_view text) const;
    // The stored bytes from one place to another, in either order.
    std::string_view StoredBetween(Position from, Position to) const;

    const SnapshotList* lines_ = nullptr;
    // The list's storage when shown: a clear gives the list a new one.
    std::weak_ptr<const std::string> storage_;
    std::size_t shown_ = 0;
    Position anchor_;
    Position cursor_;
};

// The word at `column` of `text`, as a double click takes it: a run of letters and
// digits, joined by single marks between them, so that a time such as 01:02:03.456789
// is one word. Elsewhere the one character. Returns [from, to).
std::pair<qsizetype, qsizetype> WordAround(const QString& text, qsizetype column);
