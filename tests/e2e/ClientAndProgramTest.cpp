// stopwatch-send against the real program in its own process, where a failure comes
// from the program's state: two of them running, one that cannot answer, one that has
// ended. Each failure is a non-zero exit and one line naming the cause.

#include <QTest>

#include "support/ClientRun.h"
#include "support/RunningProgram.h"

namespace {

// Code 9 does nothing, so a run that gets through changes no watch.
constexpr const char* kHarmlessCode = "9";

bool FailsWith(const ClientRun& run, const QString& message) {
    return run.finished && run.exitCode == 1 && run.err == "stopwatch-send: " + message + "\n";
}

}  // namespace

class ClientAndProgramTest final : public QObject {
    Q_OBJECT

private slots:
    void findsTheOnlyProgramByItself() {
        RunningProgram program;
        QVERIFY(program.Ready());
        const ClientRun run = RunClientBlocked({"toggle", "1"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
    }

    void severalProgramsNeedAHandle() {
        RunningProgram first;
        RunningProgram second;
        QVERIFY(first.Ready() && second.Ready());
        const ClientRun run = RunClientBlocked({kHarmlessCode});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.startsWith("stopwatch-send: several Stopwatch main windows") &&
                     run.err.contains(first.Handle()) && run.err.contains(second.Handle()),
                 qPrintable(run.err));
        for (const RunningProgram* chosen : {&first, &second}) {
            QCOMPARE(RunClientBlocked({"--window", chosen->Handle(), kHarmlessCode}).exitCode, 0);
        }
    }

    // A stopped process keeps its window but answers nothing: the client gives up in
    // time, and the program takes commands again once it goes on.
    void programThatCannotAnswerTimesOut() {
        RunningProgram program;
        QVERIFY(program.Ready());
        program.Freeze();
        QVERIFY(FailsWith(RunClientBlocked({"--timeout", "0.3", "toggle", "1"}),
                          "no reply from window " + program.Handle() + " within 0.3 s"));
        program.Thaw();
        QCOMPARE(RunClientBlocked({"toggle", "1"}).exitCode, 0);
        QVERIFY(program.Alive());
    }

    void endedProgramIsNotFound() {
        RunningProgram program;
        QVERIFY(program.Ready());
        const QString handle = program.Handle();
        program.Kill();
        // The server drops the windows of a client that has gone, a moment later.
        QVERIFY(QTest::qWaitFor([] {
            return FailsWith(RunClientBlocked({kHarmlessCode}),
                             "no running Stopwatch main window found");
        }));
        QVERIFY(FailsWith(RunClientBlocked({"--window", handle, kHarmlessCode}),
                          "no such window " + handle));
    }
};

QTEST_MAIN(ClientAndProgramTest)
#include "ClientAndProgramTest.moc"
