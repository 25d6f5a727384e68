// The real program as the window system sees it: the titles its windows carry, and the
// platform it chooses on a Wayland desktop.

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include "support/ClientRun.h"
#include "support/RunningProgram.h"
#include "support/Xdotool.h"

namespace {

// The window of the program whose title starts so, once it has appeared.
std::uint32_t AwaitWindow(const RunningProgram& program, const QString& titleStart) {
    std::uint32_t window = 0;
    const bool found =
        QTest::qWaitFor([&] { return (window = FindWindow(program.Pid(), titleStart)) != 0; });
    return found ? window : 0;
}

// Chooses a menu item of the main window from the keyboard (Alt+menu key, item key) and
// returns the title of the window it opens, once that window has appeared.
QString TitleOpenedBy(const RunningProgram& program, const QString& menuKey, const QString& itemKey,
                      const QString& titleStart) {
    const bool typed = Xdotool({"windowfocus", "--sync", QString::number(program.WindowId())}) &&
                       Xdotool({"key", "--clearmodifiers", "alt+" + menuKey}) &&
                       Xdotool({"key", "--clearmodifiers", itemKey});
    const std::uint32_t window = typed ? AwaitWindow(program, titleStart) : 0;
    return window != 0 ? WindowTitle(window) : QString();
}

}  // namespace

class WindowSystemTest final : public QObject {
    Q_OBJECT

private slots:
    // Each title is exactly its caption, with nothing of the application's name added.
    void titlesAreExactlyTheCaptions() {
        RunningProgram program;
        QVERIFY(program.Ready());
        QCOMPARE(WindowTitle(program.WindowId()), QString("Stopwatch"));

        // A snapshot command shows the viewer (auto-show is on).
        QCOMPARE(RunClientBlocked({"--window", program.Handle(), "1"}).exitCode, 0);
        const std::uint32_t viewer = AwaitWindow(program, "View Snapshot");
        QVERIFY(viewer != 0);
        QCOMPARE(WindowTitle(viewer), QString("View Snapshot"));

        // Help ▸ About...
        QCOMPARE(TitleOpenedBy(program, "h", "a", "About"), QString("About..."));
        // Start/Pause ▸ Exit asks the program's own quit question.
        QCOMPARE(TitleOpenedBy(program, "s", "e", "Information"), QString("Information"));
    }

    // Three clicks on a line of the viewer's list make it the primary selection, which
    // another program pastes with the middle button: this test reads it as one would.
    void aClickedLineIsThePrimarySelection() {
        RunningProgram program;
        QVERIFY(program.Ready());
        QCOMPARE(RunClient({"start", "1"}).exitCode, 0);
        QCOMPARE(RunClient({"snap", "1"}).exitCode, 0);
        const std::uint32_t viewer = AwaitWindow(program, "View Snapshot");
        QVERIFY(viewer != 0);
        const ClientRun lines = RunClient({"lines", "1"});
        QCOMPARE(lines.exitCode, 0);
        const QString line = lines.out.section('\n', 0, 0);
        QVERIFY2(line.startsWith("       1 = "), qPrintable(lines.out + lines.err));

        QGuiApplication::clipboard()->setText(QString(), QClipboard::Selection);
        const QString id = QString::number(viewer);
        // Below the only line: the clicks land on it, as in a text box.
        QVERIFY(Xdotool({"windowfocus", "--sync", id}));
        QVERIFY(Xdotool({"mousemove", "--window", id, "--sync", "296", "150", "click", "--repeat",
                         "3", "--delay", "80", "1"}));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), line);
    }

    // On a Wayland desktop, unless the user chose a platform, the program goes to X11
    // (XWayland there, Xvfb here) without trying Wayland, so its handle works.
    void waylandDesktopGetsTheX11Window() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("XDG_SESSION_TYPE", "wayland");
        environment.insert("WAYLAND_DISPLAY", "wayland-stopwatch-test");
        RunningProgram program(true, environment);
        QVERIFY(program.Ready());
        program.Kill();
        const QString errors = program.Errors();
        QVERIFY2(!errors.contains("wayland", Qt::CaseInsensitive), qPrintable(errors));
    }
};

QTEST_MAIN(WindowSystemTest)
#include "WindowSystemTest.moc"
