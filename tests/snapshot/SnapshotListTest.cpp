#include "snapshot/SnapshotList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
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

}  // namespace
