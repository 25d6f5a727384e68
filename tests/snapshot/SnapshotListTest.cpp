#include "snapshot/SnapshotList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/SnapshotListOf.h"

namespace {

std::string Joined(const Lines& lines, std::size_t first, std::size_t last) {
    std::string text;
    for (std::size_t i = first; i < last; ++i) {
        text += (i == first ? "" : "\n") + lines[i];
    }
    return text;
}

// Each line reads back as stored, and every run of whole lines as its lines joined by
// '\n': the text a view or the clipboard takes straight from the list.
TEST(SnapshotListTest, LinesAndRunsReadBackAsStored) {
    const std::vector<Lines> cases = {
        {"one"},
        {"       1 = 00:01:00.500[     60.500000s]", "STOP     = 01:02:10.000", "=========="},
        {"", "a", "", ""},
        {"01\xE2\x80\xAF"
         "02\xE2\x80\xAF"
         "03.457[3723,456789s]",
         "x"},  // a separator beyond ASCII
    };
    for (const Lines& lines : cases) {
        const SnapshotList list = ListOf(lines);
        ASSERT_EQ(list.size(), lines.size());
        EXPECT_EQ(LinesOf(list), lines);
        EXPECT_EQ(list.back(), lines.back());
        // A line owns its bytes and its '\n'.
        for (std::size_t line = 0; line < lines.size(); ++line) {
            EXPECT_EQ(list.LineAt(list.Start(line)), line);
            EXPECT_EQ(list.LineAt(list.Start(line) + lines[line].size()), line);
        }
        EXPECT_EQ(list.Ascii(), &lines != &cases.back()) << "only the last case is beyond ASCII";
        for (std::size_t first = 0; first <= lines.size(); ++first) {
            for (std::size_t last = first; last <= lines.size(); ++last) {
                EXPECT_EQ(list.Text(first, last), Joined(lines, first, last))
                    << first << ".." << last << " of " << Joined(lines, 0, lines.size());
            }
        }
    }
}

TEST(SnapshotListTest, ClearedListTakesNewLinesFromTheStart) {
    SnapshotList list = ListOf({"a", "b", "c"});
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.Text(0, 0), "");
    list.push_back("d");
    list.push_back("e");
    EXPECT_EQ(LinesOf(list), (Lines{"d", "e"}));
    EXPECT_EQ(list.Text(0, 2), "d\ne");
}

// The clipboard holds a copied list's storage: what it holds stays as it was while the
// list takes more lines (its storage grows and moves) and after the list is cleared.
TEST(SnapshotListTest, HeldStorageKeepsItsTextPastGrowthAndClear) {
    SnapshotList list = ListOf({"a", "bc"});
    const std::shared_ptr<const std::string> held = list.Storage();
    for (int i = 0; i < 10'000; ++i) {
        list.push_back("more");
    }
    EXPECT_EQ(held->substr(0, 5), "a\nbc\n");
    EXPECT_EQ(held, list.Storage()) << "lines added go on the same text";

    list.clear();
    EXPECT_EQ(held->substr(0, 5), "a\nbc\n");
    list.push_back("d");
    EXPECT_NE(held, list.Storage());
    EXPECT_EQ(list.Text(0, 1), "d");
}

// Each list has text of its own: a copy does not change with the original, and a list
// moved from is empty and takes new lines.
TEST(SnapshotListTest, CopiesAndMovedFromListsHaveTextOfTheirOwn) {
    SnapshotList original = ListOf({"a", "b"});
    const SnapshotList copy = original;
    original.push_back("c");
    EXPECT_EQ(LinesOf(copy), (Lines{"a", "b"}));
    EXPECT_NE(copy.Storage(), original.Storage());

    SnapshotList moved = std::move(original);
    EXPECT_EQ(LinesOf(moved), (Lines{"a", "b", "c"}));
    EXPECT_TRUE(original.empty());  // what a move leaves
    original.push_back("x");
    EXPECT_EQ(original.Text(0, 1), "x");
    EXPECT_EQ(LinesOf(moved), (Lines{"a", "b", "c"}));

    SnapshotList assigned = ListOf({"z"});
    assigned = std::move(moved);
    EXPECT_EQ(LinesOf(assigned), (Lines{"a", "b", "c"}));
    EXPECT_TRUE(moved.empty());  // what a move leaves
}

}  // namespace
