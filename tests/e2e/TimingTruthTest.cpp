// Timing truth, end to end: the real program started and read by stopwatch-send,
// the elapsed time it records read back as a user would (select all in the viewer's
// list, copy), and held against this test's own monotonic clock.

#include <QTest>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "support/ClientRun.h"
#include "support/RecordedTime.h"
#include "support/RunningProgram.h"
#include "support/ViewerCopy.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Room for rounding where the test's clock and the program's counter are compared.
constexpr Seconds kRounding{0.000001};

struct Run {
    Seconds interval;
    Clock::time_point beforeStart, afterStart, beforeSnap, afterSnap;
};

double Ms(Seconds s) {
    return s.count() * 1000;
}

}  // namespace

class TimingTruthTest final : public QObject {
    Q_OBJECT

private slots:
    // Start, wait an interval, snapshot; stop all before the next interval, so that
    // each interval is the first snapshot of a fresh run of watch 1.
    void recordedTimeIsTheMeasuredInterval() {
        RunningProgram program;
        QVERIFY(program.Ready());
        const QStringList window{"--window", program.Handle()};
        auto send = [&](const QString& a, const QString& b = {}) {
            QStringList args = window + QStringList{a};
            if (!b.isEmpty()) {
                args << b;
            }
            return RunClientBlocked(args).exitCode == 0;
        };

        std::vector<Run> runs;
        for (const double seconds : {0.1, 1.0, 10.0}) {
            Run run{Seconds(seconds), {}, {}, {}, {}};
            run.beforeStart = Clock::now();
            QVERIFY(send("toggle", "1"));
            run.afterStart = Clock::now();
            std::this_thread::sleep_until(
                run.afterStart + std::chrono::duration_cast<Clock::duration>(run.interval));
            run.beforeSnap = Clock::now();
            QVERIFY(send("snap", "1"));
            run.afterSnap = Clock::now();
            QVERIFY(send("stop-all"));
            runs.push_back(run);
        }

        const QString text = CopyViewerList(FindWindow(program.Pid(), "View Snapshot"));
        QStringList firsts;
        for (const QString& line : text.split('\n')) {
            if (line.startsWith("       1 = ")) {
                firsts << line;
            }
        }
        QCOMPARE(firsts.size(), static_cast<qsizetype>(runs.size()));

        qInfo("interval | measured (ms) | recorded (ms) | error (ms) | start rtt | snap rtt");
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Run& run = runs[i];
            const Seconds measured = run.beforeSnap - run.afterStart;
            const Seconds recorded = RecordedTime(firsts[static_cast<qsizetype>(i)]);
            const Seconds startTrip = run.afterStart - run.beforeStart;
            const Seconds snapTrip = run.afterSnap - run.beforeSnap;
            const Seconds error = recorded - measured;
            qInfo("%6.1f s | %13.3f | %13.3f | %+10.3f | %6.1f ms | %5.1f ms", run.interval.count(),
                  Ms(measured), Ms(recorded), Ms(error), Ms(startTrip), Ms(snapTrip));
            // Both the start and the snapshot read the counter while their commands run,
            // within their round trips: the recorded time is never shorter than the
            // interval and longer by at most both round trips.
            QVERIFY2(error >= -kRounding && error <= startTrip + snapTrip,
                     qPrintable(firsts[static_cast<qsizetype>(i)]));
        }
    }
};

QTEST_MAIN(TimingTruthTest)
#include "TimingTruthTest.moc"
