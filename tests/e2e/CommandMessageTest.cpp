// The command message against the real main window: stopwatch-send as a process of
// its own, the X server, the receiver, the menu items and the engine. Only main()
// differs from the program, so that the test can look at the watches directly.

#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/tick/TThreadTimers.h"
#include "font/ReadoutFont.h"
#include "support/ClientRun.h"
#include "support/EmbeddedProgram.h"
#include "support/RawSender.h"
#include "tests/support/Child.h"
#include "ui/controls/LedMatrix.h"
#include "ui/snapshot/TSnapshotMemo.h"

namespace {

constexpr std::int32_t kMinCode = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxCode = std::numeric_limits<std::int32_t>::max();

// Everything a command could change, for every watch.
struct WatchLook {
    bool running;
    bool ticking;
    bool panelShown;
    std::int64_t elapsed;
    std::int32_t snapshotCount;
    std::vector<std::string> lines;
    bool operator==(const WatchLook&) const = default;
};

struct ProgramLook {
    std::vector<WatchLook> watches;
    bool viewerShown;
    int viewerTab;
    bool operator==(const ProgramLook&) const = default;
};

QTabWidget* Tabs(EmbeddedProgram& program) {
    return program.Viewer().findChild<QTabWidget*>("pgcTimers");
}

ProgramLook Look(EmbeddedProgram& program) {
    ProgramLook look{{}, program.Viewer().isVisible(), Tabs(program)->currentIndex()};
    for (int n = 1; n <= kWatchCount; ++n) {
        const TWatchState& w = program.Watch(n);
        look.watches.push_back({w.Running,
                                program.App().ttTimers().Enabled(n),
                                program.App().Options().WatchShown(n),
                                w.ElapsedCount,
                                w.SnapshotCount,
                                {w.Snapshots.begin(), w.Snapshots.end()}});
    }
    return look;
}

// The line without its number: what two snapshots of a paused watch share.
std::string WithoutNumber(const std::string& line) {
    return line.substr(line.find(" = "));
}

// The counts field of a snapshot line: "(<counts>/<frequency>)".
std::int64_t Counts(const std::string& line) {
    const auto open = line.rfind('(');
    return std::stoll(line.substr(open + 1, line.rfind('/') - open - 1));
}

QStringList Command(EmbeddedProgram& program, const QStringList& words) {
    return QStringList{"--window", program.Handle()} + words;
}

// Sends and waits, as a script would; the command has run when this returns.
bool Send(EmbeddedProgram& program, const QStringList& words) {
    const ClientRun run = RunClient(Command(program, words));
    return run.finished && run.exitCode == 0 && run.err.isEmpty();
}

}  // namespace

class CommandMessageTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(fontFolder_.isValid());
        InstallReadoutFontIn(fontFolder_.path().toStdString() + "/");
    }

    // The start/pause code toggles; the LParam goes unread.
    void startPauseCodeTwiceStartsThenPauses() {
        EmbeddedProgram program;
        QVERIFY(Send(program, {"--lparam", "7", "101"}));
        QVERIFY(program.Watch(1).Running);
        QVERIFY(program.App().ttTimers().Enabled(1));
        QTest::qWait(20);
        QVERIFY(Send(program, {"--lparam", "-1", "101"}));
        QVERIFY(!program.Watch(1).Running);
        QVERIFY(!program.App().ttTimers().Enabled(1));
        const std::int64_t paused = program.Watch(1).ElapsedCount;
        QVERIFY(paused >= program.Engine().PerfFrequency / 100);
        // The status-bar clock ticks through the same pacing thread and event loop as the
        // watches. Each of its hand-overs brings the ticks counted up to its delivery, and the
        // next is posted only once it has been taken: the hand-over after one counting 20 ms
        // past the first after the pause comes from a round past those 20 ms, and anything
        // of watch 1 due by then has been delivered before it.
        const auto clockTicks = [&program] { return program.App().ClockTickCount(); };
        const auto clockMoves = [&clockTicks] {
            const std::int64_t before = clockTicks();
            return QTest::qWaitFor([&] { return clockTicks() > before; });
        };
        QVERIFY(clockMoves());
        const std::int64_t afterPause = clockTicks();
        QTRY_VERIFY(clockTicks() >= afterPause + 20);
        QVERIFY(clockMoves());
        QCOMPARE(program.Watch(1).ElapsedCount, paused);
        for (int n = 2; n <= kWatchCount; ++n) {
            QCOMPARE(program.Watch(n).ElapsedCount, 0);
        }
    }

    // Every code of the table on one program whose odd watches run and whose even
    // watches are paused, all with time and no snapshot yet. After the code, each watch
    // reads R running, P paused (lower case: with one snapshot line), S stopped.
    void eachCodeRunsItsCommand_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("after");
        QTest::newRow("0 snapshot of all") << 0 << "rprprprp";
        QTest::newRow("1 snapshot of watch 1") << 1 << "rPRPRPRP";
        QTest::newRow("4 snapshot of watch 4") << 4 << "RPRpRPRP";
        QTest::newRow("8 snapshot of watch 8") << 8 << "RPRPRPRp";
        QTest::newRow("101 pauses watch 1") << 101 << "PPRPRPRP";
        QTest::newRow("104 starts watch 4") << 104 << "RPRRRPRP";
        QTest::newRow("108 starts watch 8") << 108 << "RPRPRPRR";
        QTest::newRow("110 Start All") << 110 << "RRRRRRRR";
        QTest::newRow("111 Pause All") << 111 << "PPPPPPPP";
        QTest::newRow("112 Stop All") << 112 << "SSSSSSSS";
    }
    void eachCodeRunsItsCommand() {
        QFETCH(int, code);
        QFETCH(QString, after);
        EmbeddedProgram program;
        for (int n = 1; n <= kWatchCount; ++n) {
            program.Main().FindAction(QString("actStartWatch%1").arg(n))->trigger();
        }
        QTest::qWait(5);
        for (int n = 2; n <= kWatchCount; n += 2) {
            program.Main().FindAction(QString("actStartWatch%1").arg(n))->trigger();
        }
        QVERIFY(Send(program, {QString::number(code)}));
        QString state;
        for (int n = 1; n <= kWatchCount; ++n) {
            const TWatchState& w = program.Watch(n);
            if (w.ElapsedCount == 0) {
                state += w.Snapshots.size() == 2 && w.Snapshots[1] == "==========" ? 'S' : '?';
            } else {
                const QChar look = w.Running ? 'R' : 'P';
                state += w.Snapshots.empty() ? look : look.toLower();
            }
        }
        QCOMPARE(state, after);
    }

    // A code does what its menu item's shortcut does: the same lines in the same
    // lists, and the viewer shown on the same tab.
    void codeActsAsItsShortcut_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("lparam");
        QTest::addColumn<int>("key");
        QTest::addColumn<std::vector<int>>("snapped");
        QTest::addColumn<int>("tab");
        QTest::newRow("1 = Ctrl+1")
            << "1" << QString::number(kMinCode) << int(Qt::Key_1) << std::vector<int>{1} << 0;
        QTest::newRow("0 = Ctrl+0")
            << "0" << QString::number(kMaxCode) << int(Qt::Key_0) << std::vector<int>{1, 3} << 4;
    }
    void codeActsAsItsShortcut() {
        QFETCH(QString, code);
        QFETCH(QString, lparam);
        QFETCH(int, key);
        QFETCH(std::vector<int>, snapped);
        QFETCH(int, tab);
        EmbeddedProgram program;
        // Watches 1 and 3 hold time, paused, so that both snapshots read the same.
        QVERIFY(Send(program, {"toggle", "1"}));
        QVERIFY(Send(program, {"toggle", "3"}));
        QTest::qWait(20);
        QVERIFY(Send(program, {"pause-all"}));

        auto fromHiddenViewerOnTab5 = [&] {
            program.Viewer().hide();
            Tabs(program)->setCurrentIndex(4);
        };
        fromHiddenViewerOnTab5();
        QVERIFY(Send(program, {"--lparam", lparam, code}));
        const ProgramLook byCode = Look(program);

        fromHiddenViewerOnTab5();
        program.Main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.Main()));
        QTest::keyClick(&program.Main(), static_cast<Qt::Key>(key), Qt::ControlModifier);
        const ProgramLook byKey = Look(program);

        QVERIFY(byCode.viewerShown);
        QCOMPARE(byCode.viewerTab, tab);
        QCOMPARE(byKey.viewerShown, byCode.viewerShown);
        QCOMPARE(byKey.viewerTab, byCode.viewerTab);
        for (int n = 1; n <= kWatchCount; ++n) {
            const auto& lines = byKey.watches[n - 1].lines;
            const bool expected = std::find(snapped.begin(), snapped.end(), n) != snapped.end();
            QCOMPARE(lines.size(), expected ? 2U : 0U);
            if (expected) {
                QCOMPARE(byCode.watches[n - 1].lines, std::vector<std::string>{lines[0]});
                QVERIFY(lines[0].starts_with("       1 = "));
                QVERIFY(lines[1].starts_with("       2 = "));
                QCOMPARE(WithoutNumber(lines[1]), WithoutNumber(lines[0]));
            }
        }
    }

    // Codes without a menu item, the 32-bit ends among them, with any LParam, on a
    // program where any command would leave a trace: paused watches with time (a
    // snapshot, start, stop or start-all shows) and hidden ones (a start shows).
    void codesWithoutAnItemChangeNothing() {
        EmbeddedProgram program;
        for (const char* watch : {"1", "2", "3", "4"}) {
            QVERIFY(Send(program, {"toggle", watch}));
        }
        QTest::qWait(20);
        QVERIFY(Send(program, {"pause-all"}));
        program.Viewer().hide();
        const ProgramLook before = Look(program);

        // Besides the gaps of the table: codes that become 101 when the sign or the high
        // bits are lost on the way.
        const struct {
            std::int32_t code;
            std::int32_t lparam;
        } kCases[] = {{9, 0},
                      {10, 1},
                      {100, 101},
                      {109, 0},
                      {113, 0},
                      {199, 0},
                      {200, 0},
                      {-1, 1},
                      {-101, 0},
                      {65536 + 101, 0},
                      {kMinCode, 0},
                      {kMinCode + 101, 101},
                      {kMaxCode, kMinCode}};
        for (const auto& c : kCases) {
            const ClientRun run = RunClient(Command(
                program, {"--lparam", QString::number(c.lparam), "--", QString::number(c.code)}));
            const QString which = QString("code %1, LParam %2").arg(c.code).arg(c.lparam);
            QVERIFY2(run.finished && run.exitCode == 0, qPrintable(which + ": " + run.err));
            QVERIFY2(Look(program) == before, qPrintable(which + " changed something"));
        }
    }

    void startCodeShowsAHiddenWatch() {
        EmbeddedProgram program;
        QVERIFY(!program.App().Options().WatchShown(5));
        QVERIFY(Send(program, {"105"}));
        QVERIFY(program.Watch(5).Running);
        QVERIFY(program.App().Options().WatchShown(5));
        QVERIFY(Child<TLedMatrix>(program.Main(), "lmClocks")->Active(0, 4));
        QVERIFY(!program.App().Options().WatchShown(6));
    }

    // Stop All by message, waited for or posted: every watch stopped, its run closed
    // with a stop line and the separator.
    void stopAllCode_data() {
        QTest::addColumn<bool>("post");
        QTest::newRow("sent") << false;
        QTest::newRow("posted") << true;
    }
    void stopAllCode() {
        QFETCH(bool, post);
        EmbeddedProgram program;
        QVERIFY(Send(program, {"toggle", "1"}));
        QVERIFY(Send(program, {"toggle", "2"}));
        QTest::qWait(10);
        if (post) {
            // This process turns no events while the client runs: the command waits.
            const ClientRun run = RunClientBlocked(Command(program, {"--post", "112"}));
            QVERIFY(run.finished && run.exitCode == 0);
            QVERIFY(program.Watch(1).Running && program.Watch(2).Running);
            QTRY_VERIFY(!program.Watch(1).Running);
        } else {
            QVERIFY(Send(program, {"112"}));
        }
        for (int n : {1, 2}) {
            const TWatchState& w = program.Watch(n);
            QVERIFY(!w.Running);
            QVERIFY(!program.App().ttTimers().Enabled(n));
            QCOMPARE(w.ElapsedCount, 0);
            QCOMPARE(w.Snapshots.size(), 2U);
            QVERIFY(w.Snapshots[0].starts_with("STOP     = "));
            QCOMPARE(w.Snapshots[1], "==========");
        }
    }

    // 10,000 posted commands at once all run, in the order sent: snapshots of a
    // running watch, a pause half-way (from there on every snapshot repeats the
    // paused time) and a start at the end. Afterwards the program still answers.
    void burstOfTenThousandPostedCommands() {
        EmbeddedProgram program;
        QVERIFY(Send(program, {"toggle", "1"}));
        constexpr int kHalf = 4999;
        RawSender raw;
        QElapsedTimer clock;
        clock.start();
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < kHalf; ++i) {
                raw.Post(program.WindowId(), 1);
            }
            raw.Post(program.WindowId(), 101);
        }
        const qint64 sentMs = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(program.Watch(1).SnapshotCount == 2 * kHalf, 30000);
        QTRY_VERIFY(program.Watch(1).Running);
        const qint64 ranMs = clock.elapsed();

        clock.restart();
        QVERIFY(Send(program, {"snap", "1"}));
        qInfo(
            "10,000 posted: sent in %lld ms, all run after %lld ms; next sent command "
            "answered in %lld ms",
            sentMs, ranMs, clock.elapsed());

        const SnapshotList& stored = program.Lines(1);
        const std::vector<std::string> lines(stored.begin(), stored.end());
        QCOMPARE(lines.size(), 2U * kHalf + 1);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string number = std::to_string(i + 1);
            const std::string prefix = std::string(8 - number.size(), ' ') + number + " = ";
            QVERIFY2(lines[i].starts_with(prefix), lines[i].c_str());
        }
        const std::int64_t paused = Counts(lines[kHalf]);
        for (int i = 1; i < kHalf; ++i) {
            QVERIFY2(Counts(lines[i - 1]) <= Counts(lines[i]), lines[i].c_str());
        }
        QVERIFY(Counts(lines[kHalf - 1]) <= paused);
        for (int i = kHalf; i < 2 * kHalf; ++i) {
            QCOMPARE(Counts(lines[i]), paused);
        }
        QVERIFY(Counts(lines.back()) >= paused);
        QCOMPARE(program.Viewer().FindMemo("memW1")->toPlainText(),
                 QString::fromStdString(std::string(stored.Text(0, stored.size()))));
    }

private:
    QTemporaryDir fontFolder_;
};

QTEST_MAIN(CommandMessageTest)
#include "CommandMessageTest.moc"
