// The command message between stopwatch-send and a window with a receiver, on a real
// X server: no main window involved, only the transport.

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/CommandMessageProtocol.h"
#include "platform/HandleText.h"
#include "platform/window/CommandMessageReceiver.h"
#include "support/ClientRun.h"
#include "support/RawSender.h"

namespace {

// A window that takes the command message and records the codes it runs.
struct MarkedWindow {
    QWidget widget;
    std::vector<std::int32_t> codes;
    std::function<void()> whileRunning;
    // Declared last, so it is destroyed first: the callback it holds uses codes and whileRunning,
    // and the native window it was made for still exists while it goes.
    std::unique_ptr<CommandMessageReceiver> receiver;

    // winId() makes the native window at once, without the widget being shown. The callback keeps
    // a pointer to this struct, which stays valid because a QWidget member can be neither copied
    // nor moved.
    MarkedWindow() {
        receiver =
            std::make_unique<CommandMessageReceiver>(widget.winId(), [this](std::int32_t code) {
                codes.push_back(code);
                // The code is recorded before the hook runs, and the hook is optional: calling an
                // empty std::function would throw.
                if (whileRunning) {
                    whileRunning();
                }
            });
    }
    std::uint32_t Id() const { return static_cast<std::uint32_t>(widget.winId()); }
    QString Handle() const { return QString::fromStdString(HandleText(Id())); }
};

// Counts the X errors of SendEvent requests that reach this process's event queue,
// where Qt would otherwise swallow them quietly.
class SendEventErrors final : public QAbstractNativeEventFilter {
public:
    // Needs the application object to exist already. In the tests it is declared before the
    // window, so it goes on counting until that window is gone.
    SendEventErrors() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~SendEventErrors() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(SendEventErrors)

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        // On the xcb platform the message is an X event. Errors arrive in the same queue and share
        // the first byte, response_type, which is 0 only for an error, so major_code is read only
        // after that test.
        const auto* error = static_cast<const xcb_generic_error_t*>(message);
        if (error->response_type == 0 && error->major_code == XCB_SEND_EVENT) {
            ++count;
        }
        // False lets Qt handle the event as usual; the filter only looks on.
        return false;
    }

    int count = 0;
};

// Makes sure the X server has done what this process asked of it so far (creating or
// destroying windows), before another client looks.
void SyncWithServer() {
    // This is Qt's own connection, the one that makes and destroys the widgets' windows; a round
    // trip on another connection would say nothing about them. It exists only when Qt runs on X11.
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    // The server works through one connection's requests in order, so a reply to this harmless
    // question means that all earlier ones are done. The reply belongs to the caller and has to be
    // freed.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The native window of a widget, made now and known to the server.
std::uint32_t WindowOf(QWidget& widget) {
    const auto id = static_cast<std::uint32_t>(widget.winId());
    SyncWithServer();
    return id;
}

// Message data travels as unsigned 32-bit words. The conversion keeps the bits, so -8 goes out as
// 4294967288 and has to come back as -8.
std::uint32_t Code(std::int32_t code) {
    return static_cast<std::uint32_t>(code);
}

constexpr std::int32_t kMinCode = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxCode = std::numeric_limits<std::int32_t>::max();

}  // namespace

// The receivers live in this process, so a command runs only while its event loop turns. RunClient
// is for commands that have to be answered meanwhile, RunClientBlocked for those that must find
// the window busy. Tests that pass no --window also need a display without any other Stopwatch
// main window.
class CommandTransportTest final : public QObject {
    Q_OBJECT

private slots:
    void sentCodeArrivesUnchanged_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<std::int32_t>("code");
        // The lowest code goes behind "--" and the next row's -1 without it, so a negative number
        // is tried both as a plain argument and where it might be taken for an option.
        QTest::newRow("lowest code") << QStringList{"--", QString::number(kMinCode)} << kMinCode;
        QTest::newRow("-1") << QStringList{"-1"} << -1;
        QTest::newRow("snap all") << QStringList{"snap", "all"} << 0;
        QTest::newRow("toggle 8") << QStringList{"toggle", "8"} << 108;
        QTest::newRow("stop-all, LParam set") << QStringList{"--lparam", "-99", "stop-all"} << 112;
        QTest::newRow("highest code") << QStringList{QString::number(kMaxCode)} << kMaxCode;
    }
    void sentCodeArrivesUnchanged() {
        QFETCH(QStringList, args);
        QFETCH(std::int32_t, code);
        MarkedWindow window;
        const ClientRun run = RunClient(QStringList{"--window", window.Handle()} + args);
        QVERIFY(run.finished);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        // Comparing the whole list also catches a command that ran twice.
        QCOMPARE(window.codes, std::vector<std::int32_t>{code});
    }

    void takesEveryHandleForm_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("decimal") << "{dec}";
        QTest::newRow("H and hex") << "H{hex}";
        QTest::newRow("0x and hex") << "0x{hex}";
        QTest::newRow("status bar text") << "{dec}[H{hex}]";
    }
    void takesEveryHandleForm() {
        QFETCH(QString, form);
        MarkedWindow window;
        // For a window 0x1E00007 the status bar form becomes 31457287[H1E00007]. Only the digits
        // are put in upper case, so the "0x" of the form stays as it is.
        const QString handle =
            form.replace("{dec}", QString::number(static_cast<std::int32_t>(window.Id())))
                .replace("{hex}", QString::number(window.Id(), 16).toUpper());
        const ClientRun run = RunClient({"--window", handle, "snap", "2"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(window.codes, std::vector<std::int32_t>{2});
    }

    // A sender that waits returns only once the command has run.
    void sentCommandReturnsAfterItRan() {
        MarkedWindow window;
        qint64 commandEnd = 0;
        // The 400 ms make the difference visible: a client that returned on delivery would be
        // noted well before commandEnd, which is taken at the very end of the command.
        window.whileRunning = [&] {
            QThread::msleep(400);
            commandEnd = QDateTime::currentMSecsSinceEpoch();
        };
        QProcess client;
        QSignalSpy finished(&client, &QProcess::finished);
        // The shell notes when the client has returned, in the same clock.
        client.start("sh", {"-c", "\"$0\" \"$@\" && date +%s%3N", STOPWATCH_SEND_PATH, "--window",
                            window.Handle(), "start-all"});
        // This wait turns the event loop, so the command itself runs in here. The shell prints a
        // time only if the client succeeded.
        QVERIFY(finished.wait(15000));
        QCOMPARE(client.exitCode(), 0);
        const qint64 clientEnd = client.readAllStandardOutput().trimmed().toLongLong();
        QCOMPARE(window.codes, std::vector<std::int32_t>{110});
        QVERIFY2(clientEnd >= commandEnd,
                 qPrintable(QString("client returned %1 ms before the command ended")
                                .arg(commandEnd - clientEnd)));
    }

    // A posted code needs no attention from the window to return, and runs later.
    void postedCodeRunsWhenTheWindowGetsToIt() {
        MarkedWindow window;
        const ClientRun run = RunClientBlocked({"--post", "--window", window.Handle(), "111"});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        // No events have been turned since the client started, so the command is still queued; the
        // next line turns them and lets it run.
        QVERIFY(window.codes.empty());
        QTRY_COMPARE(window.codes, std::vector<std::int32_t>{111});
    }

    // A window too busy to answer in time: the client gives up; the command still runs
    // later, and the reply to the client's vanished window does no harm.
    void timeOutThenLateRunIsHarmless() {
        SendEventErrors errors;
        MarkedWindow window;
        const ClientRun late =
            RunClientBlocked({"--timeout", "0.3", "--window", window.Handle(), "5"});
        QVERIFY(late.finished);
        QCOMPARE(late.exitCode, 1);
        QCOMPARE(late.err,
                 "stopwatch-send: no reply from window " + window.Handle() + " within 0.3 s\n");
        QTRY_COMPARE(window.codes, std::vector<std::int32_t>{5});

        // A second, ordinary exchange shows that the receiver still works after answering a window
        // that had vanished.
        const ClientRun next = RunClient({"--window", window.Handle(), "6"});
        QCOMPARE(next.exitCode, 0);
        QCOMPARE(window.codes, (std::vector<std::int32_t>{5, 6}));
        // The round trip brings in any error that the late reply caused, and the wait after it
        // turns events so that the filter gets to see it.
        SyncWithServer();
        QTest::qWait(50);
        QCOMPARE(errors.count, 0);
    }

    void malformedMessagesAreIgnored() {
        SendEventErrors errors;
        MarkedWindow window;
        QWidget other;
        RawSender raw;
        // Atoms are the same for every client of a server, so these match the receiver's although
        // they come from another connection.
        const xcb_atom_t command = raw.Atom(CommandMessage::kCommandAtom);
        const xcb_atom_t reply = raw.Atom(CommandMessage::kReplyAtom);
        const std::uint32_t number = CommandMessage::kMessageNumber;
        // Each message carries its own code in the second word, so a wrong one that got through
        // would show by its number. The first two have a wrong message number, the next two a
        // wrong format, then two a wrong type.
        raw.Send(window.Id(), command, 32, {1024, 1, 0, 0, 0});
        raw.Send(window.Id(), command, 32, {0, 1, 0, 0, 0});
        raw.Send(window.Id(), command, 16, {number, 2, 0, 0, 0});
        raw.Send(window.Id(), command, 8, {number, 3, 0, 0, 0});
        raw.Send(window.Id(), reply, 32, {number, 4, 0, 0, 0});
        raw.Send(window.Id(), XCB_ATOM_STRING, 32, {number, 5, 0, 0, 0});
        // Well formed, but sent to a window without a receiver.
        raw.Send(WindowOf(other), command, 32, {number, 6, 0, 0, 0});
        // A reply window that never existed.
        raw.Send(window.Id(), command, 32, {number, 7, 0, 0x3FFFFF, 0});
        // The server delivers one sender's events in order, so once 7 and -8 have run, the six
        // before them have been passed over.
        raw.Send(window.Id(), command, 32, {number, Code(-8), 12345, 0, 0});
        QTRY_COMPARE(window.codes, (std::vector<std::int32_t>{7, -8}));
        SyncWithServer();
        QTest::qWait(50);
        QCOMPARE(errors.count, 0);
    }

    void findsTheOnlyMainWindowByItself() {
        QWidget unmarked;
        // Called for its effect: the server now has a window without the mark, which the client
        // must pass over.
        WindowOf(unmarked);
        MarkedWindow window;
        const ClientRun run = RunClient({"toggle", "3"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(window.codes, std::vector<std::int32_t>{103});
    }

    void failuresSayWhatIsWrong() {
        RawSender raw;
        auto gone = std::make_unique<QWidget>();
        const QString goneHandle = QString::fromStdString(HandleText(WindowOf(*gone)));
        // The handle was taken while the window lived. The sync after the reset makes sure that
        // the server has destroyed it before the client asks.
        gone.reset();
        SyncWithServer();
        QWidget plain;
        const QString plainHandle = QString::fromStdString(HandleText(WindowOf(plain)));
        // Marked, but nobody answers for it.
        QWidget silent;
        raw.MarkAsMainWindow(WindowOf(silent));
        const QString silentHandle = QString::fromStdString(HandleText(WindowOf(silent)));

        struct Case {
            QStringList args;
            int exitCode;
            QString err;
        };
        // Exit code 1 stands for a window that fails, 2 for arguments that are wrong. The halves
        // of the bad handle disagree, as H000204C9 is 132297. The last two rows name the plain
        // window, which would give 1 if it were looked at before the command word.
        const std::vector<Case> cases{
            {{"--window", goneHandle, "1"}, 1, "no such window " + goneHandle},
            {{"--window", plainHandle, "1"},
             1,
             "window " + plainHandle + " is not a Stopwatch main window"},
            {{"--window", silentHandle, "--timeout", "0.2", "1"},
             1,
             "no reply from window " + silentHandle + " within 0.2 s"},
            {{"--window", "132296[H000204C9]", "1"}, 2, "bad handle '132296[H000204C9]'"},
            {{"--window", plainHandle, "halt", "1"}, 2, "unknown command 'halt'"},
            {{"--window", plainHandle, "stop", "1"}, 2, "'stop' goes over the session bus"},
        };
        for (const Case& c : cases) {
            const ClientRun run = RunClient(c.args);
            QVERIFY2(run.finished, qPrintable(c.args.join(' ')));
            QCOMPARE(run.exitCode, c.exitCode);
            // Only the start is compared, so the message may say more after it, but on one line.
            QVERIFY2(run.err.startsWith("stopwatch-send: " + c.err) && run.err.count('\n') == 1,
                     qPrintable(run.err));
        }
    }

    void severalMainWindowsNeedAHandle() {
        MarkedWindow first;
        MarkedWindow second;
        const ClientRun run = RunClient({"1"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("several Stopwatch main windows") &&
                     run.err.contains(first.Handle()) && run.err.contains(second.Handle()),
                 qPrintable(run.err));
        // Neither window got the command: the client does not pick one by itself.
        QVERIFY(first.codes.empty() && second.codes.empty());
    }

    // The receiver takes its mark with it: the window stays, but is not ours any more.
    void noMainWindowOnceTheReceiverIsGone() {
        MarkedWindow window;
        // Only the receiver goes; the sync lets the server take the mark away before the client
        // searches.
        window.receiver.reset();
        SyncWithServer();
        const ClientRun run = RunClient({"1"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, "stopwatch-send: no running Stopwatch main window found\n");
        // Naming the window does not help either: it still exists, but without the mark.
        QCOMPARE(RunClient({"--window", window.Handle(), "1"}).exitCode, 1);
    }

    void helpAndVersionGoToStandardOutput_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("start");
        QTest::newRow("help") << "--help"
                              << "Usage: stopwatch-send";
        QTest::newRow("version") << "--version"
                                 << "stopwatch-send " STOPWATCH_VERSION "\n";
    }
    // No window is made here, so both options have to work without a running program.
    void helpAndVersionGoToStandardOutput() {
        QFETCH(QString, option);
        QFETCH(QString, start);
        const ClientRun run = RunClient({option});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(start), qPrintable(run.out));
        QCOMPARE(run.err, QString());
    }
};

QTEST_MAIN(CommandTransportTest)
#include "CommandTransportTest.moc"
