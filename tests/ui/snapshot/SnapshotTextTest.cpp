// A viewer list's text, places and selection, and its wrapped rows: plain data, no
// window.
#include <QtTest>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/ui/snapshot/SnapshotLines.h"
#include "ui/snapshot/SnapshotText.h"
#include "ui/snapshot/WrappedRows.h"

using Position = SnapshotText::Position;

class SnapshotTextTest final : public QObject {
    Q_OBJECT

private slots:
    // Every range between two character boundaries reads as the same range of the
    // decoded text, and every boundary's offset comes back from its place.
    void offsetsMatchTheDecodedText_data() { AddEncodingRows(); }
    void offsetsMatchTheDecodedText() {
        QFETCH(Lines, lines);
        // Must outlive the text, which goes on reading the list after Show instead of keeping a
        // copy of its lines.
        const SnapshotList list = ListOf(lines);
        SnapshotText text;
        text.Show(list);
        const QString full = FullCopy(lines);
        QCOMPARE(text.PlainText(), full);
        // The position one past the last line stands for the end of the text.
        QCOMPARE(text.OffsetOf({text.LineCount(), 0}), full.size());
        std::vector<qsizetype> boundaries;
        for (qsizetype at = 0; at <= full.size(); ++at) {
            // An offset in front of a low surrogate would cut a character in half, so it is no
            // boundary. In the row beyond the basic plane the pair sits at 11 and 12, and 12 is
            // left out.
            if (at == full.size() || !full[at].isLowSurrogate()) {
                boundaries.push_back(at);
            }
        }
        for (const qsizetype from : boundaries) {
            QCOMPARE(text.OffsetOf(text.PositionOf(from)), from);
            for (const qsizetype to : boundaries) {
                if (to >= from) {
                    QCOMPARE(text.TextBetween(text.PositionOf(from), text.PositionOf(to)),
                             full.mid(from, to - from));
                }
            }
        }
    }

    void selectionReadsEitherWayAndIsClamped() {
        const SnapshotList list = ListOf({"abc", "de"});
        SnapshotText text;
        text.Show(list);
        // Positions are line and column. The anchor lies after the cursor here, yet the text reads
        // forwards, from behind "a" to behind "d".
        text.Select({1, 1}, {0, 1});
        QCOMPARE(text.SelectedText(), QStringLiteral("bc\nd"));
        QCOMPARE(text.SelectedBytes(), std::string_view("bc\nd"));
        // A column past its line's end goes back to that end, {0, 3}; a line past the last one
        // becomes the end of the text, {1, 2}.
        text.Select({0, 99}, {7, 0});
        QCOMPARE(text.Anchor(), (Position{0, 3}));
        QCOMPARE(text.Cursor(), (Position{1, 2}));
        text.SelectAll();
        QCOMPARE(text.SelectedText(), QStringLiteral("abc\nde"));
    }

    // The text is the list as at the latest Show: a list emptied since shows nothing, and
    // a shorter or another list starts with no selection.
    void showingAgainKeepsOrDropsTheSelection() {
        SnapshotList list = ListOf({"abc", "de"});
        SnapshotText text;
        text.Show(list);
        text.Select({0, 1}, {1, 1});
        // Growing the same list keeps the selection, as the lines it covers are still in place.
        list.push_back("f");
        text.Show(list);
        QCOMPARE(text.SelectedText(), QStringLiteral("bc\nd"));
        QCOMPARE(text.LineCount(), std::size_t{3});

        // No Show follows, yet the line count and the selected text are empty at once: reading
        // must cope with a list that shrank since.
        list.clear();
        QCOMPARE(text.LineCount(), std::size_t{0});
        QVERIFY(text.SelectedText().isEmpty());
        list.push_back("xyz");
        text.Show(list);
        QCOMPARE(text.Cursor(), Position{});

        // Same content but another object: the list's identity decides, so the selection is
        // dropped.
        const SnapshotList other = ListOf({"xyz"});
        text.Select({0, 1}, {0, 2});
        text.Show(other);
        QCOMPARE(text.Anchor(), Position{});
        QVERIFY(text.SelectedText().isEmpty());
    }

    void theWordRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("word");
        const QString line =
            QStringLiteral("STOP     = 01:02:10.000[   3730.000000s]<+01.01.09.5>");
        // The time fills columns 11 to 22. Single marks between digits, such as ":" and ".",
        // belong to the word, while the bracket at 23 ends it.
        QTest::newRow("a time") << line << 14 << "01:02:10.000";
        QTest::newRow("seconds and their unit") << line << 30 << "3730.000000s";
        QTest::newRow("an offset, not its sign") << line << 42 << "01.01.09.5";
        QTest::newRow("a bracket alone") << line << 23 << "[";
        // Columns 4 to 8 are blanks, but the result is the one blank asked for, not the run.
        QTest::newRow("a blank alone") << line << 5 << " ";
        QTest::newRow("the first word") << line << 0 << "STOP";
        QTest::newRow("past the end: the last character") << line << 99 << ">";
        QTest::newRow("two marks part words") << "ab--cd" << 1 << "ab";
        QTest::newRow("a separator beyond ASCII joins") << "03\u066B457" << 0 << "03\u066B457";
    }
    void theWordRule() {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QString, word);
        // The range is half open: to is the column after the word's last character.
        const auto [from, to] = WordAround(text, column);
        QCOMPARE(text.mid(from, to - from), word);
    }

    void wrappedRows() {
        // A width of 0 is raised to one column, so that lines can still be divided into rows.
        QCOMPARE(WrappedRows(0).Columns(), 1);
        const WrappedRows rows(10);
        // The row count is the length divided by the width, rounded up, and at least 1: an empty
        // line still takes a row, 10 characters fill one and 11 need two.
        for (const auto& [length, count] : std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>>{
                 {0, 1}, {1, 1}, {10, 1}, {11, 2}, {21, 3}}) {
            QCOMPARE(rows.RowsOf(length), count);
        }
        QCOMPARE(rows.RowOf(9), std::ptrdiff_t{0});
        // Column 10 counts as row 1 even though a line of 10 characters has just row 0, so the end
        // of a full line lies beyond its last row.
        QCOMPARE(rows.RowOf(10), std::ptrdiff_t{1});
        QCOMPARE(rows.RowStart(2), std::ptrdiff_t{20});

        // Lines of 1, 3 and 1 rows.
        const auto lengthOf = [](std::size_t line) {
            return std::vector<std::ptrdiff_t>{5, 25, 5}[line];
        };
        QCOMPARE(rows.FirstLineOfLastPage(3, 10, lengthOf), std::size_t{0});
        QCOMPARE(rows.FirstLineOfLastPage(3, 4, lengthOf), std::size_t{1});
        QCOMPARE(rows.FirstLineOfLastPage(3, 3, lengthOf), std::size_t{2});
        QCOMPARE(rows.FirstLineOfLastPage(3, 0, lengthOf), std::size_t{2});
        QCOMPARE(rows.FirstLineOfLastPage(0, 4, lengthOf), std::size_t{0});

        const auto at = [&](std::size_t top, std::ptrdiff_t row) {
            const WrappedRows::LineAtRow hit = rows.LineAt(top, 3, row, lengthOf);
            return std::pair(hit.line, hit.rowsAbove);
        };
        QCOMPARE(at(0, 0), std::pair(std::size_t{0}, std::ptrdiff_t{0}));
        QCOMPARE(at(0, 1), std::pair(std::size_t{1}, std::ptrdiff_t{1}));
        QCOMPARE(at(0, 3), std::pair(std::size_t{1}, std::ptrdiff_t{1}));
        QCOMPARE(at(0, 4), std::pair(std::size_t{2}, std::ptrdiff_t{4}));
        QCOMPARE(at(0, 99), std::pair(std::size_t{2}, std::ptrdiff_t{4}));
        QCOMPARE(at(1, 3), std::pair(std::size_t{2}, std::ptrdiff_t{3}));
    }
};

QTEST_APPLESS_MAIN(SnapshotTextTest)
#include "SnapshotTextTest.moc"
