// The real program on the session bus: it holds the name while it runs and only then;
// a second one waits for the name and takes it over when the first quits.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>

#include "platform/ScriptingBus.h"
#include "support/ClientRun.h"
#include "support/RunningProgram.h"
#include "support/Xdotool.h"

namespace {

// The process that holds the service name, or 0.
qint64 NameOwner() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus->isServiceRegistered(ScriptingBus::kServiceName)) {
        return 0;
    }
    return bus->servicePid(ScriptingBus::kServiceName).value();
}

// Quits as a user does: Start/Pause, Exit, and Yes to the question. Empty when it worked,
// else the step that failed; a failed xdotool command has said its exit code and errors.
QString QuitByMenu(RunningProgram& program) {
    const QString main = QString::number(program.WindowId());
    if (!Xdotool({"windowfocus", "--sync", main}) ||
        !Xdotool({"key", "--window", main, "--clearmodifiers", "alt+s", "e"})) {
        return "typing Start/Pause, Exit into the main window failed";
    }
    std::uint32_t question = 0;
    if (!QTest::qWaitFor([&] { return (question = FindWindow(program.Pid(), "Information")); })) {
        return "no quit question was shown";
    }
    if (!Xdotool({"windowfocus", "--sync", QString::number(question)}) ||
        !Xdotool({"key", "--clearmodifiers", "Return"})) {
        return "answering Yes to the quit question failed";
    }
    if (!QTest::qWaitFor([&] { return !program.Alive(); }, 15000)) {
        return "the program still ran 15 s after Yes";
    }
    return {};
}

}  // namespace

class ScriptingProgramTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    }

    void nameComesAndGoesWithTheProgram() {
        QCOMPARE(NameOwner(), 0);
        RunningProgram program;
        QVERIFY(program.Ready());
        QTRY_COMPARE(NameOwner(), program.Pid());
        QCOMPARE(RunClient({"start", "1"}).exitCode, 0);
        QVERIFY(RunClient({"status"}).out.startsWith("1 shown running "));
        const QString quit = QuitByMenu(program);
        QVERIFY2(quit.isEmpty(), qPrintable(quit));
        QCOMPARE(program.ExitCode(), 0);
        QCOMPARE(NameOwner(), 0);
        const ClientRun gone = RunClient({"status"});
        QCOMPARE(gone.exitCode, 1);
        QCOMPARE(gone.err,
                 QString("stopwatch-send: no Stopwatch on the session bus (nothing holds ") +
                     ScriptingBus::kServiceName + ")\n");
    }

    // The second program waits for the name and says so, and still takes the command
    // message; once the first quits as a user quits it, scripts reach the second.
    void secondProgramTakesOverWhenTheFirstQuits() {
        RunningProgram first;
        QVERIFY(first.Ready());
        QTRY_COMPARE(NameOwner(), first.Pid());
        RunningProgram second(true);
        QVERIFY(second.Ready());
        QString errors;
        QTRY_VERIFY((errors += second.Errors())
                        .contains(QString("Stopwatch: another Stopwatch holds the name %1 on the "
                                          "session bus; this one takes it over when that one "
                                          "quits\n")
                                      .arg(ScriptingBus::kServiceName)));
        QCOMPARE(NameOwner(), first.Pid());
        // Watch 2 runs on the second program only: that tells the two apart.
        QCOMPARE(RunClient({"--window", second.Handle(), "toggle", "2"}).exitCode, 0);
        QVERIFY(RunClient({"status"}).out.contains("\n2 hidden stopped "));  // the first's

        const QString quit = QuitByMenu(first);
        QVERIFY2(quit.isEmpty(), qPrintable(quit));
        QCOMPARE(first.ExitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(NameOwner(), second.Pid(), 10000);
        const ClientRun status = RunClient({"status"});
        QCOMPARE(status.exitCode, 0);
        QVERIFY2(status.out.contains("\n2 shown running "), qPrintable(status.out + status.err));
        const ClientRun start = RunClient({"start", "1"});
        QVERIFY2(start.exitCode == 0, qPrintable(start.err));
        const ClientRun after = RunClient({"status"});
        QVERIFY2(
            after.out.startsWith("1 shown running ") && after.out.contains("\n2 shown running "),
            qPrintable(after.out + after.err));
        QVERIFY(second.Alive());
    }
};

QTEST_MAIN(ScriptingProgramTest)
#include "ScriptingProgramTest.moc"
