// The real program after a burst of posted snapshot commands, sent faster than it runs
// them: once the burst is over and the program has been quiet a moment, its resident
// memory holds the stored lines, not the queue the burst left behind.

#include <QTest>
#include <string>

#include "support/ClientRun.h"
#include "support/RawSender.h"
#include "support/RunningProgram.h"
#include "tests/support/ResidentBytes.h"

class MemoryAfterBurstTest final : public QObject {
    Q_OBJECT

private slots:
    void burstOfSnapshotsIsGivenBack() {
        constexpr int kBurst = 100000;
        // A stored line takes about a hundred bytes; the queue of a burst took over 250
        // more per line before.
        constexpr qint64 kBytesPerLine = 250;
        RunningProgram program;
        QVERIFY(program.Ready());
        QCOMPARE(RunClient({"toggle", "1"}).exitCode, 0);
        // The viewer shown and the first lines stored: what is there before the burst.
        QCOMPARE(RunClient({"snap", "1"}).exitCode, 0);
        QTest::qWait(1000);
        const qint64 before = ResidentBytes(std::to_string(program.Pid()));
        QVERIFY(before > 0);

        RawSender raw;
        for (int i = 0; i < kBurst; ++i) {
            raw.Post(program.WindowId(), 1);
        }
        // Code 9 does nothing; its answer comes once everything before it has run.
        QCOMPARE(RunClient({"--timeout", "300", "9"}).exitCode, 0);
        qint64 perLine = 0;
        const bool givenBack = QTest::qWaitFor(
            [&] {
                perLine = (ResidentBytes(std::to_string(program.Pid())) - before) / kBurst;
                return perLine <= kBytesPerLine;
            },
            5000);
        QVERIFY2(givenBack, qPrintable(QString("%1 bytes per stored line").arg(perLine)));

        // A hundred thousand lines take their time on a loaded machine.
        const ClientRun lines = RunClient({"--timeout", "300", "lines", "1"});
        QCOMPARE(lines.exitCode, 0);
        QCOMPARE(lines.out.count('\n'), kBurst + 1);
    }
};

QTEST_MAIN(MemoryAfterBurstTest)
#include "MemoryAfterBurstTest.moc"
