// Timing truth, end to end: the real program started and read by stopwatch-send,
// the elapsed time it records read back as a user would (select all in the viewer's
// list, copy), and held against this test's own monotonic clock.

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "support/ClientRun.h"
#include "support/RunningProgram.h"
#include "support/Xdotool.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Room for rounding where the test's clock and the program's counter are compared.
constexpr Seconds kRounding{0.000001};

struct Run {
    Seconds interval;
    Clock::time_point beforeStart, afterStart, beforeSnap, afterSnap;
};

// Ctrl+A, Ctrl+C in the viewer's list on the visible tab, and the clipboard's text.
QString CopyViewerList(const RunningProgram& program) {
    const std::uint32_t viewer = FindWindow(program.Pid(), "View Snapshot");
    if (viewer == 0) {
        return {};
    }
    QGuiApplication::clipboard()->setText(QString());
    const QString id = QString::number(viewer);
    // Focus the window, then click into the list (the middle of the window) to focus it.
    if (!Xdotool({"windowfocus", "--sync", id}) ||
        !Xdotool({"mousemove", "--window", id, "--sync", "296", "150", "click", "1"}) ||
        !Xdotool({"key", "--clearmodifiers", "ctrl+a", "ctrl+c"})) {
        return {};
    }
    QString text;
    const bool copied = QTest::qWaitFor([&] {
        text = QGuiApplication::clipboard()->text();
        return !text.isEmpty();
    });
    return copied ? text : QString();
}

// Elapsed seconds of a snapshot line from its counts field "(<counts>/<frequency>)".
Seconds Recorded(const QString& line) {
    const QString counts = line.mid(line.lastIndexOf('(') + 1).chopped(1);
    const QStringList parts = counts.trimmed().split('/');
    return Seconds(static_cast<double>(parts[0].toLongLong()) / parts[1].toDouble());
}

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

        const QString text = CopyViewerList(program);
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
            const Seconds recorded = Recorded(firsts[static_cast<qsizetype>(i)]);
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
