#include "snapshot/SnapshotList.h"

#include <algorithm>

void SnapshotList::push_back(std::string_view line) {
    ascii_ = ascii_ && std::ranges::all_of(line, [](char c) { return (c & 0x80) == 0; });
    text_ += line;
    text_ += '\n';
    ends_.push_back(text_.size());
}

void SnapshotList::clear() {
    // Hands the memory back: a cleared list may have held a million lines.
    std::string().swap(text_);
    std::vector<std::uint64_t>().swap(ends_);
    ascii_ = true;
}

std::string_view SnapshotList::Text(std::size_t first, std::size_t last) const {
    if (first >= last) {
        return {};
    }
    const std::size_t start = Start(first);
    return {text_.data() + start, ends_[last - 1] - 1 - start};
}
