/*
 * Keeps places in a list's text and turns them into one another: line and column in UTF-16 units,
 * offsets into the whole text, and bytes of the stored UTF-8. Show() notes the list, its storage
 * and how many lines to show; the readers take their bounds from LineCount() at each call. The
 * selection is only an anchor and a cursor, put through Clamped() again when it is read, since the
 * list can change between refreshes. StoredBetween() cuts the bytes that the selected text, the
 * clipboard and TextBetween() are made from.
 */
#include "ui/snapshot/SnapshotText.h"

#include <QStringView>
#include <algorithm>
#include <memory>
#include <utility>

#include "snapshot/SnapshotList.h"
#include "ui/snapshot/Utf16Units.h"

namespace {

// Bytes of the first `column` UTF-16 units of `line`.
std::size_t ByteOffset(std::string_view line, qsizetype column) {
    // A negative column counts as 0: cast as it is, it would become a huge unsigned count.
    return BytesOfUtf16Units(line, static_cast<std::size_t>(std::max<qsizetype>(0, column)));
}

// Brackets, the equals sign and the slash part the fields of a line even between digits.
bool PartsFields(QChar c) {
    return c.isSpace() || QStringView(u"[]()<>{}=/").contains(c);
}

}  // namespace

bool SnapshotText::Show(const SnapshotList& lines) {
    // The storage tells a cleared and refilled list from one that only grew, even if it is as long
    // as before. Once the old storage is freed, lock() gives null, so a new one at the same
    // address is not taken for it.
    const bool kept =
        &lines == lines_ && lines.size() >= shown_ && storage_.lock() == lines.Storage();
    if (!kept) {
        anchor_ = cursor_ = Position{};
    }
    lines_ = &lines;
    storage_ = lines.Storage();
    shown_ = lines.size();
    return kept;
}

void SnapshotText::Clear() {
    shown_ = 0;
    anchor_ = cursor_ = Position{};
}

std::size_t SnapshotText::LineCount() const {
    // The list may have been emptied behind the box's back since the refresh.
    return lines_ == nullptr ? 0 : std::min(shown_, lines_->size());
}

QString SnapshotText::Decoded(std::string_view text) const {
    // ASCII widens to UTF-16 several times faster than UTF-8 decodes: it counts with a
    // million lines on the clipboard.
    const auto size = static_cast<qsizetype>(text.size());
    return lines_->Ascii() ? QString::fromLatin1(text.data(), size)
                           : QString::fromUtf8(text.data(), size);
}

QString SnapshotText::LineText(std::size_t line) const {
    return Decoded((*lines_)[line]);
}

QString SnapshotText::PlainText() const {
    return LineCount() == 0 ? QString() : Decoded(lines_->Text(0, LineCount()));
}

void SnapshotText::Select(Position anchor, Position cursor) {
    anchor_ = Clamped(anchor);
    cursor_ = Clamped(cursor);
}

void SnapshotText::SelectAll() {
    const std::size_t count = LineCount();
    anchor_ = Position{};
    // The cursor goes behind the last character: with three lines, the last of 5 units, it is {2,
    // 5}.
    cursor_ = count == 0 ? Position{} : Position{count - 1, LineText(count - 1).size()};
}

QString SnapshotText::SelectedText() const {
    return TextBetween(anchor_, cursor_);
}

std::string_view SnapshotText::SelectedBytes() const {
    return StoredBetween(anchor_, cursor_);
}

TSharedText SnapshotText::SelectedShared() const {
    const std::string_view bytes = SelectedBytes();
    // An empty selection has no bytes in the storage to measure an offset from.
    if (bytes.empty()) {
        return {};
    }
    std::shared_ptr<const std::string> storage = lines_->Storage();
    // The selection is a view into the storage's own string, so the distance between the two
    // pointers is its offset there.
    const auto from = static_cast<std::size_t>(bytes.data() - storage->data());
    return {std::move(storage), from, from + bytes.size()};
}

QString SnapshotText::TextBetween(Position from, Position to) const {
    return Decoded(StoredBetween(from, to));
}

std::string_view SnapshotText::StoredBetween(Position from, Position to) const {
    from = Clamped(from);
    to = Clamped(to);
    if (to < from) {
        std::swap(from, to);
    }
    // With no lines both places clamp to {0, 0}, so this also returns before the list is read.
    if (from == to) {
        return {};
    }
    // The stored text of the lines spanned, cut at both ends.
    std::string_view text = lines_->Text(from.line, to.line + 1);
    const std::string_view last = (*lines_)[to.line];
    // Both cuts are measured on whole lines, so they hold when the two places share one. For "abc"
    // and "defg" from {0, 1} to {1, 2}, "abc\ndefg" loses 2 bytes behind and 1 in front: "bc\nde".
    text.remove_suffix(last.size() - ByteOffset(last, to.column));
    text.remove_prefix(ByteOffset((*lines_)[from.line], from.column));
    return text;
}

qsizetype SnapshotText::OffsetOf(Position position) const {
    position = Clamped(position);
    if (LineCount() == 0) {
        return 0;
    }
    // A byte is a character in an ASCII list; otherwise count the characters before.
    const std::size_t lineStart = lines_->Start(position.line);
    // For "ab" and "cd", {1, 1} is 3 + 1 = 4: the line break counts as one character.
    return static_cast<qsizetype>(
               lines_->Ascii() ? lineStart
                               : Utf16Length(lines_->Text(0, LineCount()).substr(0, lineStart))) +
           position.column;
}

SnapshotText::Position SnapshotText::PositionOf(qsizetype offset) const {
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

SnapshotText::Position SnapshotText::Clamped(Position position) const {
    const std::size_t count = LineCount();
    if (count == 0) {
        return {};
    }
    // A line past the end becomes the end of the last line, whatever the column; characterCount()
    // of the accessible interface relies on this.
    if (position.line >= count) {
        return {count - 1, LineText(count - 1).size()};
    }
    position.column = std::min(position.column, LineText(position.line).size());
    return position;
}

std::pair<qsizetype, qsizetype> WordAround(const QString& text, qsizetype column) {
    const auto inWord = [&](qsizetype at) {
        if (at < 0 || at >= text.size() || PartsFields(text[at])) {
            return false;
        }
        // A mark belongs to the word only with a letter or digit on both sides, so two marks in a
        // row end it.
        return text[at].isLetterOrNumber() ||
               (at > 0 && at + 1 < text.size() && text[at - 1].isLetterOrNumber() &&
                text[at + 1].isLetterOrNumber());
    };
    // A click behind the last character takes that character. An empty text would give column -1,
    // so callers must test for it first.
    column = std::min(column, text.size() - 1);
    if (!inWord(column)) {
        return {column, column + 1};
    }
    // inWord() is false outside the text, which stops both loops at its ends. In "t=01:02" a click
    // on the colon, column 4, runs back to 2, where the equals sign parts the fields, and on to 7:
    // [2, 7).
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
