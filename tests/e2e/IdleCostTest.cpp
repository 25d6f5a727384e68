// What the real program costs the machine while its clocks run: a frame wakes its GUI
// thread once and Qt's X event thread not at all, whether the status clock alone or eight
// watches are shown; unmapped, no thread wakes.

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <map>

#include "support/ClientRun.h"
#include "support/RunningProgram.h"
#include "support/Xdotool.h"

namespace {

constexpr int kWindowMs = 1000;
constexpr int kFrames = kWindowMs / 16;  // the frames of a window, at 60 Hz

// Voluntary context switches of each thread, by name ("GUI" for the main thread): each is
// a sleep the thread woke from. Preemptions are the machine's load, not the program's doing.
std::map<QString, qint64> WakeUps(qint64 pid) {
    std::map<QString, qint64> wakeUps;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks + '/' + tid + "/status");
        if (!status.open(QIODevice::ReadOnly)) {
            continue;  // a thread that has ended
        }
        QString name;
        qint64 count = 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Name:")) {
                name = tid.toLongLong() == pid ? QStringLiteral("GUI")
                                               : QString::fromUtf8(line.mid(5).trimmed());
            } else if (line.startsWith("voluntary_ctxt_switches:")) {
                count = line.mid(24).trimmed().toLongLong();
            }
        }
        wakeUps[name] += count;
    }
    return wakeUps;
}

// The fewest wake-ups of each thread in one of three windows: what every frame costs shows
// in each, a one-off (a start, a command) in one at most.
std::map<QString, qint64> FewestWakeUps(qint64 pid) {
    std::map<QString, qint64> fewest;
    auto before = WakeUps(pid);
    for (int window = 0; window < 3; ++window) {
        QTest::qSleep(kWindowMs);
        const auto after = WakeUps(pid);
        for (const auto& [name, count] : after) {
            const qint64 woken = count - before[name];
            fewest[name] = window == 0 ? woken : std::min(fewest[name], woken);
        }
        before = after;
    }
    return fewest;
}

QString Described(const std::map<QString, qint64>& wakeUps) {
    QString text;
    for (const auto& [name, count] : wakeUps) {
        text += QStringLiteral("%1 %2, ").arg(name).arg(count);
    }
    return text + QStringLiteral("in %1 ms").arg(kWindowMs);
}

qint64 Total(const std::map<QString, qint64>& wakeUps) {
    qint64 total = 0;
    for (const auto& [name, count] : wakeUps) {
        total += count;
    }
    return total;
}

}  // namespace

class IdleCostTest final : public QObject {
    Q_OBJECT

private slots:
    void aFrameWakesTheGuiThreadOnceAndUnmappedNothingWakes() {
        RunningProgram program;
        QVERIFY(program.Ready());
        for (const bool running : {false, true}) {
            if (running) {
                for (int n = 1; n <= 8; ++n) {
                    QCOMPARE(RunClient({"start", QString::number(n)}).exitCode, 0);
                }
            }
            const auto wakeUps = FewestWakeUps(program.Pid());
            const QString seen =
                (running ? "8 watches running: " : "at rest: ") + Described(wakeUps);
            // A round trip to the X server per frame (Qt's guard of pixels in shared memory)
            // would wake the X event thread every frame, and the GUI thread once more.
            QVERIFY2(wakeUps.at("QXcbEventQueue") <= kFrames / 10, qPrintable(seen));
            QVERIFY2(wakeUps.at("GUI") <= kFrames * 3 / 2, qPrintable(seen));
        }

        QVERIFY(Xdotool({"windowunmap", "--sync", QString::number(program.WindowId())}));
        const auto wakeUps = FewestWakeUps(program.Pid());
        QVERIFY2(Total(wakeUps) <= 1, qPrintable("unmapped: " + Described(wakeUps)));
    }
};

QTEST_GUILESS_MAIN(IdleCostTest)
#include "IdleCostTest.moc"
