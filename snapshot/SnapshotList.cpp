/*
 * Keeps the stored text, the line ends and the ASCII flag in step through copying, moving, adding
 * and clearing.
 */
#include "snapshot/SnapshotList.h"

#include <algorithm>
#include <utility>

// The string is duplicated, not the pointer; sharing it would let a push_back on one list change
// the other's text.
SnapshotList::SnapshotList(const SnapshotList& other)
    : text_(std::make_shared<std::string>(*other.text_)),
      ends_(other.ends_),
      ascii_(other.ascii_) {}

SnapshotList& SnapshotList::operator=(const SnapshotList& other) {
    if (this != &other) {
        SnapshotList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// The source gets a fresh string, not a null pointer, so it can be used again at once.
SnapshotList::SnapshotList(SnapshotList&& other)
    : text_(std::exchange(other.text_, std::make_shared<std::string>())),
      ends_(std::exchange(other.ends_, {})),
      ascii_(std::exchange(other.ascii_, true)) {}

SnapshotList& SnapshotList::operator=(SnapshotList&& other) {
    text_.swap(other.text_);
    ends_.swap(other.ends_);
    std::swap(ascii_, other.ascii_);
    other.clear();
    return *this;
}

void SnapshotList::push_back(std::string_view line) {
    ascii_ = ascii_ && std::ranges::all_of(line, [](char c) { return (c & 0x80) == 0; });
    *text_ += line;
    *text_ += '\n';
    ends_.push_back(text_->size());
}

void SnapshotList::clear() {
    // Hands the memory back (a cleared list may have held a million lines) unless someone
    // still holds the stored text; the list goes on in a new one.
    text_ = std::make_shared<std::string>();
    std::vector<std::uint64_t>().swap(ends_);
    ascii_ = true;
}

// Needs last <= size(). With lines "ab" and "cde" the ends are 3 and 7, so Text(0, 2) starts at 0
// with length 7 - 1 - 0 = 6.
std::string_view SnapshotList::Text(std::size_t first, std::size_t last) const {
    if (first >= last) {
        return {};
    }
    const std::size_t start = Start(first);
    return {text_->data() + start, ends_[last - 1] - 1 - start};
}
