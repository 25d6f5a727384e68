// Option ▸ Global Shortcuts on a Wayland session, against the stack of a KDE Plasma desktop:
// xdg-desktop-portal, its KDE backend and the shortcut daemon kglobalaccel5 on a bus of the
// test's own (tests/support/portal_session.sh starts the test). The program runs as under
// XWayland: an X11 program on a session that says it is Wayland. A shortcut is activated as
// the compositor activates it, through the daemon's D-Bus interface; without a portal, the
// program grabs the keys on X11 as before.

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/IWatchObserver.h"
#include "font/ReadoutFont.h"
#include "platform/PerformanceCounter.h"
#include "support/EmbeddedProgram.h"
#include "support/RecordedTime.h"
#include "support/ShortcutDaemon.h"
#include "support/Xdotool.h"
#include "tests/support/Child.h"
#include "ui/main/StatusPanelBar.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The first request starts the portal, its backend and the daemon, under load.
constexpr int kWait = 30000;
// The program's name for its portal session.
const QString kSession = QStringLiteral("stopwatch");
// Room for rounding where the test's clock and the program's counter are compared.
constexpr Seconds kRounding{0.000001};

QString Said(EmbeddedProgram& program) {
    return Child<StatusPanelBar>(program.Main(), "stbMain")->PanelText(0);
}

// Turns the event loop until the engine records a line, so that the line's time is not
// held up by a test's polling; false if none comes.
bool RunUntilALineIsAdded(EmbeddedProgram& program) {
    struct Waiter final : IWatchObserver {
        QEventLoop loop;
        bool added = false;
        void SnapshotLineAdded(int, std::string_view) override {
            added = true;
            loop.quit();
        }
    } waiter;
    program.Engine().AddObserver(&waiter);
    QTimer::singleShot(kWait, &waiter.loop, &QEventLoop::quit);
    waiter.loop.exec();
    program.Engine().RemoveObserver(&waiter);
    return waiter.added;
}

// The counter reading of watch 1's newest line: where the watch started plus what it holds.
std::int64_t ReadingOfLastLine(EmbeddedProgram& program) {
    const TWatchState& w = program.Watch(1);
    return w.StartCount + w.ElapsedCount - w.AccumulatedCount;
}

}  // namespace

class PortalProgramTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // As under XWayland: the program still talks X11 to the display.
        qputenv("XDG_SESSION_TYPE", "wayland");
        QVERIFY(fontFolder_.isValid());
        InstallReadoutFontIn(fontFolder_.path().toStdString() + "/");
    }

    // The option binds the program's keys through the portal; an activation starts watch 1
    // and records a line at the time of the activation; turning the option off releases
    // the keys.
    void activationsRunTheirCommands() {
        EmbeddedProgram program;
        QVERIFY(QTest::qWaitForWindowExposed(&program.Main()));
        program.App().Options().SetGlobalShortcuts(true);
        QTRY_VERIFY_WITH_TIMEOUT(Said(program).contains("Desktop keys: 20 of 20"), kWait);
        QVERIFY2(!Said(program).contains("Wayland"), qPrintable(Said(program)));
        QVERIFY(ShortcutDaemon::Active(kSession));

        const Clock::time_point beforeStart = Clock::now();
        QVERIFY(ShortcutDaemon::Invoke(kSession, "toggle-1"));
        QTRY_VERIFY_WITH_TIMEOUT(program.Watch(1).Running, kWait);
        const Clock::time_point afterStart = Clock::now();
        QTest::qWait(200);  // time on the watch
        const Clock::time_point beforeSnap = Clock::now();
        QVERIFY(ShortcutDaemon::Invoke(kSession, "snap-1"));
        QTRY_COMPARE_WITH_TIMEOUT(program.Lines(1).size(), std::size_t{1}, kWait);
        const Clock::time_point afterSnap = Clock::now();
        // The start and the snapshot each read the counter between their activation and the
        // moment the test saw its effect.
        const QString line = QString::fromStdString(std::string(program.Lines(1)[0]));
        const Seconds elapsed = RecordedTime(line);
        QVERIFY2(elapsed >= Seconds(beforeSnap - afterStart) - kRounding &&
                     elapsed <= Seconds(afterSnap - beforeStart) + kRounding,
                 qPrintable(QString("%1 not within %2 … %3 s")
                                .arg(line)
                                .arg(Seconds(beforeSnap - afterStart).count(), 0, 'f', 6)
                                .arg(Seconds(afterSnap - beforeStart).count(), 0, 'f', 6)));

        // From an activation to the counter reading of the line it records, twenty times.
        SystemPerformanceCounter counter;
        const double nanosecondsPerCount = 1e9 / counter.QueryPerformanceFrequency();
        std::vector<double> latencies;
        for (int i = 0; i < 20; ++i) {
            const std::size_t before = program.Lines(1).size();
            const std::int64_t activated = counter.QueryPerformanceCounter();
            QVERIFY(ShortcutDaemon::Invoke(kSession, "snap-1"));
            QVERIFY(RunUntilALineIsAdded(program));
            QCOMPARE(program.Lines(1).size(), before + 1);
            latencies.push_back(static_cast<double>(ReadingOfLastLine(program) - activated) *
                                nanosecondsPerCount / 1e6);
        }
        std::sort(latencies.begin(), latencies.end());
        qInfo(
            "activation to stored line through the portal: median %.3f ms (%.3f … %.3f ms, "
            "20 activations)",
            (latencies[9] + latencies[10]) / 2, latencies.front(), latencies.back());

        program.App().Options().SetGlobalShortcuts(false);
        QTRY_VERIFY_WITH_TIMEOUT(!ShortcutDaemon::Active(kSession), kWait);
    }

    // No portal on the bus: the keys are grabbed on X11, which on Wayland sees X11
    // programs' keys only, and the user is told so.
    void withoutAPortalTheKeysAreGrabbed() {
        EmbeddedProgram program;
        QVERIFY(QTest::qWaitForWindowExposed(&program.Main()));
        program.App().Options().SetGlobalShortcuts(true);
        QTRY_VERIFY_WITH_TIMEOUT(Said(program).contains("Wayland: keys only from X11 apps"), kWait);
        QVERIFY(Xdotool({"key", "ctrl+shift+F2"}));
        QTRY_VERIFY_WITH_TIMEOUT(program.Watch(2).Running, kWait);
    }

private:
    QTemporaryDir fontFolder_;
};

QTEST_MAIN(PortalProgramTest)
#include "PortalProgramTest.moc"
