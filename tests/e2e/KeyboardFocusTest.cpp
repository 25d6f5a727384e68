// Scripted commands under a real window manager (openbox): they show and raise the
// program's windows, but leave the keyboard with the window the user types in, unless
// that window is the program's own.

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include "support/ClientRun.h"
#include "support/RunningProgram.h"
#include "support/ViewerCopy.h"
#include "support/Xdotool.h"

namespace {

// Openbox managing the display until the test ends.
class WindowManager final {
public:
    WindowManager() {
        process_.start("openbox", {"--sm-disable"});
        // It has taken over once it names itself on the root window.
        running_ = process_.waitForStarted() && QTest::qWaitFor([] {
                       QProcess xprop;
                       xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
                       return xprop.waitForFinished() &&
                              xprop.readAllStandardOutput().contains("window id");
                   });
    }
    ~WindowManager() {
        process_.terminate();
        process_.waitForFinished();
        // The next one is known by this mark: it must not find this one's.
        QProcess::execute("xprop", {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
    }
    Q_DISABLE_COPY_MOVE(WindowManager)

    bool Running() const { return running_; }

private:
    QProcess process_;
    bool running_ = false;
};

QString ActiveWindow() {
    return XdotoolOutput({"getactivewindow"});
}

// Waits until the window manager has worked through every request sent to it before, and
// through the focus changes they caused: it changes the number of desktops and back, and
// each change shows on the root window only once it has handled all that was queued ahead.
bool WindowManagerCaughtUp() {
    bool known = false;
    const int desktops = XdotoolOutput({"get_num_desktops"}).toInt(&known);
    if (!known) {
        return false;
    }
    for (const int count : {desktops + 1, desktops}) {
        const QString shown = QString::number(count);
        if (!Xdotool({"set_num_desktops", shown}) ||
            !QTest::qWaitFor([&] { return XdotoolOutput({"get_num_desktops"}) == shown; })) {
            return false;
        }
    }
    return true;
}

// The program's snapshot viewer, once it is shown; empty if it is not.
QString ShownViewer(const RunningProgram& program) {
    QString viewer;
    const bool shown = QTest::qWaitFor([&] {
        viewer = XdotoolOutput({"search", "--all", "--onlyvisible", "--pid",
                                QString::number(program.Pid()), "--name", "^View Snapshot$"})
                     .section('\n', 0, 0);
        return !viewer.isEmpty();
    });
    return shown ? viewer : QString();
}

}  // namespace

class KeyboardFocusTest final : public QObject {
    Q_OBJECT

private slots:
    void snapshotFromAScript_data() {
        QTest::addColumn<bool>("stopwatchActive");
        QTest::newRow("another program active") << false;
        QTest::newRow("Stopwatch active") << true;
    }

    // A snapshot with auto-show on, sent while the user works in another program's window
    // or in Stopwatch: which window is active afterwards, and the viewer with the new line.
    void snapshotFromAScript() {
        QFETCH(bool, stopwatchActive);
        // Started before the window manager, so that the program finds its window
        // unframed; openbox then manages it as any window.
        RunningProgram program;
        QVERIFY(program.Ready());
        WindowManager windowManager;
        QVERIFY(windowManager.Running());
        QCOMPARE(RunClient({"start", "1"}).exitCode, 0);

        QWindow terminal;
        terminal.setTitle("Terminal");
        terminal.resize(300, 200);
        terminal.show();
        terminal.requestActivate();
        // Its activation is asked for once it is mapped: it must not come after the user's.
        QVERIFY(QTest::qWaitForWindowActive(&terminal));
        const QString user = stopwatchActive ? QString::number(program.WindowId())
                                             : QString::number(terminal.winId());
        QVERIFY(Xdotool({"windowactivate", "--sync", user}));
        QTRY_COMPARE(ActiveWindow(), user);

        QCOMPARE(RunClient({"snap", "1"}).exitCode, 0);
        const QString viewer = ShownViewer(program);
        QVERIFY(!viewer.isEmpty());
        // An activation that the program asked for while it ran the command went to the
        // window manager ahead of the reply; once that is handled, the focus has settled.
        QVERIFY(WindowManagerCaughtUp());
        QCOMPARE(ActiveWindow(), user);

        // The viewer holds the new line, as the program recorded it. The user brings the
        // viewer forward first: the main window, raised after it, may cover the list.
        const ClientRun lines = RunClient({"lines", "1"});
        QVERIFY2(lines.out.startsWith("       1 = "), qPrintable(lines.out + lines.err));
        QVERIFY(Xdotool({"windowactivate", "--sync", viewer}));
        QCOMPARE(CopyViewerList(viewer.toUInt()), lines.out.section('\n', 0, 0));
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "KeyboardFocusTest.moc"
