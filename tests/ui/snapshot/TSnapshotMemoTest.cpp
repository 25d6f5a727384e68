#include <QAccessible>
#include <QScrollBar>
#include <QStyleHints>
#include <QtTest>
#include <string>
#include <utility>
#include <vector>

#include "support/EventCounter.h"
#include "support/PaintedRegions.h"
#include "tests/ui/snapshot/SnapshotLines.h"
#include "ui/snapshot/TSnapshotMemo.h"

class TSnapshotMemoTest final : public QObject {
    Q_OBJECT

private slots:
    // One list is refreshed with each state in turn; the box must then show it all.
    void refreshesMatchFullCopy_data() {
        QTest::addColumn<QList<Lines>>("states");
        QTest::newRow("grows in steps")
            << QList<Lines>{{"a"}, {"a", "b", "c"}, {"a", "b", "c"}, {"a", "b", "c", "d"}};
        QTest::newRow("starts empty") << QList<Lines>{{}, {}, {"a"}, {"a", "b"}};
        QTest::newRow("shrank") << QList<Lines>{{"a", "b", "c"}, {"a"}, {"a", "d"}};
        QTest::newRow("emptied, then refilled") << QList<Lines>{{"a", "b"}, {}, {"c"}, {"c", "d"}};
        QTest::newRow("refilled past the old length")
            << QList<Lines>{{"a", "b"}, {"x", "y", "z"}, {"x", "y", "z", "w"}};
        QTest::newRow("refilled to the old length") << QList<Lines>{{"a", "b"}, {"x", "y"}};
        QTest::newRow("empty lines")
            << QList<Lines>{{""}, {"", ""}, {"", "", "x"}, {"", "", "x", ""}};
    }
    void refreshesMatchFullCopy() {
        QFETCH(QList<Lines>, states);
        TSnapshotMemo memo;
        SnapshotList list;
        for (qsizetype i = 0; i < states.size(); ++i) {
            list = ListOf(states[i]);
            memo.ShowLines(list);
            QVERIFY2(memo.toPlainText() == FullCopy(states[i]),
                     qPrintable(QStringLiteral("state %1: \"%2\"").arg(i).arg(memo.toPlainText())));
        }
    }

    void clearedBoxTakesANewListFromItsStart() {
        TSnapshotMemo memo;
        SnapshotList list = ListOf({"a", "b"});
        memo.ShowLines(list);
        memo.ClearLines();
        QVERIFY(memo.toPlainText().isEmpty());
        list = ListOf({"1"});
        memo.ShowLines(list);
        QCOMPARE(memo.toPlainText(), QStringLiteral("1"));
    }

    // The box shows the list as it stood at the refresh: lines taken since show up at
    // the next one, and a list emptied meanwhile shows nothing that is gone.
    void showsTheListAsAtTheLatestRefresh() {
        TSnapshotMemo memo;
        SnapshotList list = ListOf(Numbered(3));
        memo.ShowLines(list);
        list.push_back("4 = new");
        QCOMPARE(memo.toPlainText(), FullCopy(Numbered(3)));
        memo.ShowLines(list);
        QCOMPARE(memo.toPlainText(), FullCopy(LinesOf(list)));
        memo.selectAll();
        list.clear();
        QVERIFY(memo.toPlainText().isEmpty());
        QVERIFY(memo.SelectedText().isEmpty());
    }

    void refreshLeavesNewestLineInView() {
        TSnapshotMemo memo;
        memo.resize(300, 120);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        const QScrollBar* bar = memo.verticalScrollBar();
        SnapshotList list = ListOf(Numbered(50));
        memo.ShowLines(list);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        // The user scrolled up to read; the next refresh brings the newest line back,
        // whole: its last character is drawn inside the box.
        memo.verticalScrollBar()->setValue(0);
        list.push_back("51 = new");
        memo.ShowLines(list);
        QCOMPARE(bar->value(), bar->maximum());
        const QRect last = memo.CharacterRect(50, 7);
        QVERIFY(!last.isEmpty());
        QVERIFY(memo.viewport()->rect().contains(last));
    }

    // A refresh that adds lines draws the new rows alone, the rest moving up as pixels; what
    // the box shows is the same as a box drawn anew, after each step: lines added at the
    // end, long lines that wrap, a scroll by the user, and a list cleared and refilled with
    // more lines than it had.
    void refreshesDrawWhatChangedAndShowTheWholeList() {
        TSnapshotMemo memo;
        memo.resize(300, 160);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        PaintedRegions painted(memo.viewport());
        // The rows drawn since the last look, and whether the box shows what one drawn anew
        // shows (grab draws it anew; that drawing is not counted).
        const auto look = [&] {
            QCoreApplication::processEvents();
            QRegion drawn;
            for (const QRegion& region : std::as_const(painted.regions)) {
                drawn += region;
            }
            const QRect box(memo.viewport()->mapTo(&memo, QPoint(0, 0)), memo.viewport()->size());
            const bool same =
                OnScreen(memo).copy(box) ==
                memo.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            painted.regions.clear();
            return std::pair(drawn.boundingRect().height(), same);
        };
        SnapshotList list = ListOf(Numbered(40));
        memo.ShowLines(list);
        QVERIFY(look().second);

        const int rowHeight = memo.fontMetrics().lineSpacing();
        for (const std::string& line : {std::string("41 = new"), std::string(90, 'w'),
                                        std::string("43 = after the long one")}) {
            list.push_back(line);
            memo.ShowLines(list);
            const auto [drawn, same] = look();
            QVERIFY2(same, line.c_str());
            // The line's rows, and a little of the row above, partly shown before.
            QVERIFY2(drawn < 5 * rowHeight, qPrintable(QStringLiteral("%1 px drawn").arg(drawn)));
        }

        memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->value() - 3);
        QVERIFY(look().second);
        memo.verticalScrollBar()->setValue(0);
        QVERIFY(look().second);
        // Back at the newest line, as before a burst: a list refilled with two more lines
        // than it had scrolls by two, and every row shows the new text.
        memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
        QVERIFY(look().second);
        list.clear();
        for (int n = 1; n <= 45; ++n) {
            list.push_back(std::to_string(n) + " = again");
        }
        memo.ShowLines(list);
        QVERIFY(look().second);
    }

    // A burst of refreshes, as scripted snapshots come: nothing is queued for each one,
    // and a list that shrinks afterwards takes the scroll position with it.
    void burstOfRefreshesQueuesNothing() {
        TSnapshotMemo memo;
        memo.resize(300, 120);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        EventCounter queuedCalls(&memo, QEvent::MetaCall);
        SnapshotList list;
        for (const std::string& line : Numbered(1000)) {
            list.push_back(line);
            memo.ShowLines(list);
        }
        QCoreApplication::processEvents();
        QCOMPARE(queuedCalls.count, 0);
        const QScrollBar* bar = memo.verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
        list = ListOf(Numbered(2));
        memo.ShowLines(list);
        QCOMPARE(bar->maximum(), 0);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(memo.toPlainText(), FullCopy(Numbered(2)));
    }

    // Dragging from one character to another selects the text between them, across
    // lines and wrapped rows; Shift+click moves the end of the selection.
    void mouseSelectsTheTextBetween_data() {
        QTest::addColumn<int>("fromLine");
        QTest::addColumn<int>("fromColumn");
        QTest::addColumn<int>("toLine");
        QTest::addColumn<int>("toColumn");
        QTest::addColumn<QString>("selected");
        QTest::newRow("within a line") << 0 << 2 << 0 << 6 << "cdef";
        QTest::newRow("backwards") << 0 << 6 << 0 << 2 << "cdef";
        QTest::newRow("across lines") << 0 << 8 << 2 << 3 << "ij\n0123456789012345\n01\u202F";
        QTest::newRow("into a wrapped row") << 1 << 0 << 1 << 14 << "01234567890123";
        QTest::newRow("after a separator beyond ASCII") << 2 << 2 << 2 << 5 << "\u202F02";
    }
    void mouseSelectsTheTextBetween() {
        QFETCH(int, fromLine);
        QFETCH(int, fromColumn);
        QFETCH(int, toLine);
        QFETCH(int, toColumn);
        QFETCH(QString, selected);
        TSnapshotMemo memo;
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        // Ten columns and the margins: the 16-character line wraps onto a second row.
        const int tenColumns = 10 * memo.fontMetrics().horizontalAdvance(QLatin1Char('0')) + 8;
        memo.resize(tenColumns + memo.width() - memo.viewport()->width(), 200);
        QTRY_COMPARE(memo.viewport()->width(), tenColumns);
        const SnapshotList list =
            ListOf({"abcdefghij", "0123456789012345", "01\u202F02\u202F03.457"});
        memo.ShowLines(list);
        QCOMPARE(memo.CharacterRect(1, 12).y(),
                 memo.CharacterRect(1, 2).y() + memo.fontMetrics().lineSpacing());
        // A drag ends before the character it is released on.
        const auto edge = [&](int line, int col) {
            return memo.CharacterRect(std::size_t(line), col).topLeft() + QPoint(1, 2);
        };

        QTest::mousePress(memo.viewport(), Qt::LeftButton, {}, edge(fromLine, fromColumn));
        QMouseEvent drag(QEvent::MouseMove, edge(toLine, toColumn),
                         memo.viewport()->mapToGlobal(edge(toLine, toColumn)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo.viewport(), &drag);
        QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {}, edge(toLine, toColumn));
        QCOMPARE(memo.SelectedText(), selected);

        QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, edge(fromLine, fromColumn));
        QVERIFY(memo.SelectedText().isEmpty());
        QTest::mouseClick(memo.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          edge(toLine, toColumn));
        QCOMPARE(memo.SelectedText(), selected);
    }

    // A double click takes the field under the pointer whole, as a user copying one time
    // out of a line expects; a third click soon after takes the line.
    void clicksSelectAWordThenTheLine_data() {
        QTest::addColumn<QString>("clickedOn");
        QTest::addColumn<QString>("word");
        QTest::newRow("a time") << "10.000["
                                << "01:02:10.000";
        QTest::newRow("seconds and their unit") << "30.000000s"
                                                << "3730.000000s";
        QTest::newRow("an offset, not its sign") << "01.01.09.5"
                                                 << "01.01.09.500000";
        QTest::newRow("a count, not the frequency") << "0000000/1"
                                                    << "37300000000";
        QTest::newRow("a word of letters") << "OP "
                                           << "STOP";
        QTest::newRow("a decimal separator beyond ASCII") << "\u066B4"
                                                          << "00:00:03\u066B457";
        QTest::newRow("a bracket alone") << "[ "
                                         << "[";
    }
    void clicksSelectAWordThenTheLine() {
        QFETCH(QString, clickedOn);
        QFETCH(QString, word);
        TSnapshotMemo memo;
        memo.resize(900, 200);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        const Lines lines{
            "STOP     = 01:02:10.000[   3730.000000s]<+01.01.09.500000>(     "
            "37300000000/10000000)",
            "       2 = 00:00:03\u066B457"};
        const SnapshotList list = ListOf(lines);
        memo.ShowLines(list);
        const QString full = FullCopy(lines);
        const int line = full.indexOf(clickedOn) < full.indexOf('\n') ? 0 : 1;
        const QString text = full.split('\n')[line];
        const QPoint at = memo.CharacterRect(std::size_t(line), text.indexOf(clickedOn)).center();
        const auto send = [&](QEvent::Type type, quint64 time) {
            QMouseEvent event(type, at, memo.viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            event.setTimestamp(time);
            QApplication::sendEvent(memo.viewport(), &event);
        };
        const auto doubleClick = [&](quint64 time) {
            send(QEvent::MouseButtonPress, time);
            send(QEvent::MouseButtonRelease, time + 20);
            send(QEvent::MouseButtonPress, time + 40);
            send(QEvent::MouseButtonDblClick, time + 40);
            send(QEvent::MouseButtonRelease, time + 60);
        };
        const quint64 interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());

        doubleClick(1000);
        QCOMPARE(memo.SelectedText(), word);
        send(QEvent::MouseButtonPress, 1080);
        send(QEvent::MouseButtonRelease, 1100);
        QCOMPARE(memo.SelectedText(), text);

        // A press long after the double click is a click of its own.
        doubleClick(5000);
        send(QEvent::MouseButtonPress, 5040 + interval + 1);
        QVERIFY(memo.SelectedText().isEmpty());
    }

    // Assistive tools read the text and its selection with offsets into the whole text,
    // counted in characters: the same in a list beyond ASCII as in a plain one.
    void accessibleTextMatchesTheLines_data() { AddEncodingRows(); }
    void accessibleTextMatchesTheLines() {
        QFETCH(Lines, lines);
        TSnapshotMemo memo;
        memo.setAccessibleName(QStringLiteral("Snapshots of watch 1"));
        const SnapshotList list = ListOf(lines);
        memo.ShowLines(list);
        const QString full = FullCopy(lines);

        QAccessibleInterface* list11y = QAccessible::queryAccessibleInterface(&memo);
        QVERIFY(list11y != nullptr);
        QCOMPARE(list11y->role(), QAccessible::EditableText);
        QVERIFY(list11y->state().readOnly);
        QCOMPARE(list11y->text(QAccessible::Name), QStringLiteral("Snapshots of watch 1"));
        QAccessibleTextInterface* text = list11y->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), full.size());
        const QList<std::pair<int, int>> ranges = {
            {0, int(full.size())}, {11, 20}, {20, 26}, {23, 24}, {24, 40}};
        for (const auto& [from, to] : ranges) {
            QCOMPARE(text->text(from, to), full.mid(from, to - from));
            text->setSelection(0, from, to);
            QCOMPARE(memo.SelectedText(), full.mid(from, to - from));
            int start = -1;
            int end = -1;
            text->selection(0, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(from, to));
        }
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
    }
};

QTEST_MAIN(TSnapshotMemoTest)
#include "TSnapshotMemoTest.moc"
