#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>
#include <string>
#include <vector>

#include "tests/ui/snapshot/SnapshotLines.h"
#include "ui/snapshot/TSnapshotMemo.h"

namespace {}  // namespace

class TSnapshotMemoTest final : public QObject {
    Q_OBJECT

private slots:
    // The box is refreshed with each state in turn and must then equal a full copy.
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
        for (qsizetype i = 0; i < states.size(); ++i) {
            memo.ShowLines(states[i]);
            QVERIFY2(memo.toPlainText() == FullCopy(states[i]),
                     qPrintable(QStringLiteral("state %1: \"%2\"").arg(i).arg(memo.toPlainText())));
        }
    }

    void clearedBoxTakesANewListFromItsStart() {
        TSnapshotMemo memo;
        memo.ShowLines({"a", "b"});
        memo.ClearLines();
        QVERIFY(memo.toPlainText().isEmpty());
        memo.ShowLines({"1"});
        QCOMPARE(memo.toPlainText(), QStringLiteral("1"));
    }

    // A refresh must cost the same with many lines shown as with few: appending one
    // line to a long list touches only that line.
    void growingListAppendsOnlyTheNewLines() {
        TSnapshotMemo memo;
        Lines lines = Numbered(1000);
        memo.ShowLines(lines);
        QSignalSpy changes(memo.document(), &QTextDocument::contentsChange);
        lines.push_back("1001 = new");
        memo.ShowLines(lines);
        int removed = 0;
        int added = 0;
        for (const QList<QVariant>& change : changes) {
            removed += change.at(1).toInt();
            added += change.at(2).toInt();
        }
        QCOMPARE(removed, 0);
        QCOMPARE(added, int(std::string("\n1001 = new").size()));
        changes.clear();
        memo.ShowLines(lines);
        QCOMPARE(changes.count(), 0);
    }

    void refreshLeavesNewestLineInView() {
        TSnapshotMemo memo;
        memo.resize(300, 120);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        const QScrollBar* bar = memo.verticalScrollBar();
        Lines lines = Numbered(50);
        memo.ShowLines(lines);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        // The user scrolled up to read; the next refresh brings the newest line back.
        memo.verticalScrollBar()->setValue(0);
        lines.push_back("51 = new");
        memo.ShowLines(lines);
        QCOMPARE(bar->value(), bar->maximum());
    }
};

QTEST_MAIN(TSnapshotMemoTest)
#include "TSnapshotMemoTest.moc"
