// Scripted commands under a real window manager (openbox): they show and raise the
// program's windows, but leave the keyboard with the window the user types in, unless
// that window is the program's own.

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "support/ClientRun.h"
#include "support/RunningProgram.h"
#include "support/ViewerCopy.h"
#include "support/WindowManager.h"
#include "support/Xdotool.h"

namespace {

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
        QVERIFY(ShowAsUsersWindow(terminal));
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

    // Snapshot ▸ Snapshot List, chosen by the user, gives the viewer the keyboard in its
    // list: Ctrl+A, Ctrl+C copy at once. The same command from a script, while the user
    // types in another program, leaves the keyboard there.
    void openingTheListGivesItTheKeyboard() {
        RunningProgram program;
        QVERIFY(program.Ready());
        WindowManager windowManager;
        QVERIFY(windowManager.Running());
        QCOMPARE(RunClient({"start", "1"}).exitCode, 0);
        QCOMPARE(RunClient({"--post", "snap", "1"}).exitCode, 0);
        const QString main = QString::number(program.WindowId());
        const QString viewer = ShownViewer(program);  // shown by the snapshot
        QVERIFY(!viewer.isEmpty());

        QWindow terminal;
        QVERIFY(ShowAsUsersWindow(terminal));
        const QString user = QString::number(terminal.winId());
        QVERIFY(Xdotool({"windowactivate", "--sync", user}));
        QTRY_COMPARE(ActiveWindow(), user);
        QCOMPARE(RunClient({"show"}).exitCode, 0);
        QVERIFY(WindowManagerCaughtUp());
        QCOMPARE(ActiveWindow(), user);

        QVERIFY(Xdotool({"windowactivate", "--sync", main}));
        QTRY_COMPARE(ActiveWindow(), main);
        // The menu as a user opens it from the keyboard: S&napshot, then Snapshot &List.
        QVERIFY(Xdotool({"key", "--clearmodifiers", "alt+n"}));
        QVERIFY(Xdotool({"key", "--clearmodifiers", "l"}));
        QTRY_COMPARE(ActiveWindow(), viewer);
        const ClientRun lines = RunClient({"lines", "1"});
        QVERIFY2(lines.out.startsWith("       1 = "), qPrintable(lines.out + lines.err));
        QCOMPARE(CopyWhereTheKeyboardIs(), lines.out.section('\n', 0, 0));
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "KeyboardFocusTest.moc"
