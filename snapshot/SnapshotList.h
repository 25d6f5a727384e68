#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One watch's snapshot lines, oldest first. The lines are kept as one run of text, each
// followed by '\n', plus where each one ends: a line costs its characters and nine
// bytes, where a string of its own would cost some sixty more. The text of a run of
// whole lines is then ready to hand out as it is, to a view or a clipboard.
// Lines hold no '\n' of their own.
class SnapshotList {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const SnapshotList* list, std::size_t index) : list_(list), index_(index) {}
        std::string_view operator*() const { return (*list_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const SnapshotList* list_ = nullptr;
        std::size_t index_ = 0;
    };
    using value_type = std::string_view;
    using iterator = const_iterator;

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t line) const {
        const std::size_t start = Start(line);
        return {text_->data() + start, ends_[line] - 1 - start};
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    SnapshotList() = default;
    // A copy has text of its own; a list moved from is empty.
    SnapshotList(const SnapshotList& other);
    SnapshotList& operator=(const SnapshotList& other);
    SnapshotList(SnapshotList&& other);
    SnapshotList& operator=(SnapshotList&& other);
    ~SnapshotList() = default;

    void push_back(std::string_view line);
    void clear();

    // Lines first .. last - 1 joined by '\n', without a '\n' after the last one.
    std::string_view Text(std::size_t first, std::size_t last) const;
    // The whole text as stored, which Text views. Whoever holds it keeps what it holds now
    // past a clear (the list goes on in a new one) and past lines added later (they go on
    // its end): the clipboard reads a copied list from it without a copy of its own.
    std::shared_ptr<const std::string> Storage() const { return text_; }

    // Where `line` starts in the text of the whole list.
    std::size_t Start(std::size_t line) const { return line == 0 ? 0 : ends_[line - 1]; }
    // The line that holds byte `offset` of the whole list's text (a line's '\n' is its
    // own); size() past the end.
    std::size_t LineAt(std::size_t offset) const {
        return static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end(), offset) -
                                        ends_.begin());
    }
    // No byte beyond ASCII in any line: every character is one byte.
    bool Ascii() const { return ascii_; }

private:
    std::shared_ptr<std::string> text_ = std::make_shared<std::string>();
    std::vector<std::uint64_t> ends_;  // one past each line's '\n'
    bool ascii_ = true;
};
