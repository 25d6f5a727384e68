// Every command through every door that offers it: the menus, the window's keys, the
// toolbar, the panels' and the viewer's buttons, the command message, the session bus, the
// client's words and the global keys. Each door runs the command through the one
// dispatcher, so each gives the same outcome; once the user has confirmed quitting, none
// runs anything.
#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/CommandTable.h"
#include "font/ReadoutFont.h"
#include "support/Child.h"
#include "tests/ui/main/commands/CommandState.h"
#include "tools/CommandWords.h"
#include "ui/clock/ufraClock.h"
#include "ui/snapshot/ufrmSnapshot.h"
#ifndef Q_OS_WIN
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServer>

#include "platform/ScriptingBus.h"
#include "ui/scripting/ScriptingService.h"
#endif

namespace {

// One way a user or program can give a command. The tests walk the Doors() table and call run on a
// fresh stage for each entry. A false result means the door is skipped, not failed. A true result
// means only that the command was sent through the door, so the tests judge its effect by
// comparing stage states.
struct Door {
    QString name;
    // Runs the command on the stage; false when this door does not offer it.
    std::function<bool(CommandStage& stage, TCommand command, int watch)> run;
};

// Gives the object name of a command's menu item. Items of a single watch join the watch number
// and an item number, so Snap on watch 2 is "Watch22" and StartPause on watch 2 is "Watch21". An
// empty result means the menu has no item for the command, and callers test for that before
// searching.
QString MenuItemOf(TCommand command, int watch) {
    switch (command) {
        case TCommand::StartPause:
            return QString("Watch%1%2").arg(watch).arg(1);
        case TCommand::Snap:
            return QString("Watch%1%2").arg(watch).arg(2);
        case TCommand::StartAll:
            return "StartAll1";
        case TCommand::PauseAll:
            return "PauseAll1";
        case TCommand::StopAll:
            return "StopAll1";
        case TCommand::SnapAll:
            return "WatchAll1";
        case TCommand::ShowSnapshotList:
            return "SnapshotList1";
        case TCommand::ClearAllSnapshots:
            return "ClearAllSnapshot1";
        default:
            return {};
    }
}

// Gives the object name of the toolbar button, or an empty string for a command the toolbar does
// not offer. The numbers are part of the names and skip 5, so they cannot be worked out from the
// order of the commands.
QString ToolButtonOf(TCommand command) {
    switch (command) {
        case TCommand::StartAll:
            return "ToolButton1";
        case TCommand::PauseAll:
            return "ToolButton2";
        case TCommand::StopAll:
            return "ToolButton3";
        case TCommand::SnapAll:
            return "ToolButton4";
        case TCommand::ShowSnapshotList:
            return "ToolButton6";
        default:
            return {};
    }
}

// These names carry no watch number, so the search for a button has to start from the panel of the
// wanted watch rather than from the window.
QString PanelButtonOf(TCommand command) {
    switch (command) {
        case TCommand::StartPause:
            return "btnStart";
        case TCommand::Stop:
            return "btnStop";
        case TCommand::Snap:
            return "btnSnap";
        default:
            return {};
    }
}

// Shared by the command message and client words doors. An empty code means the command has none,
// which counts as not offered. Otherwise the result is true whatever the application does with the
// message.
bool RunCode(CommandStage& stage, const std::optional<std::int32_t>& code) {
    if (!code) {
        return false;
    }
    stage.App().WMCommandMessage(*code);
    return true;
}

// Sends the row's bus method to a service built for this one call and returns true once a reply
// has arrived. An error reply finishes the wait too, so a refused command also returns true and
// shows only as an unchanged state.
bool CallBus([[maybe_unused]] CommandStage& stage, [[maybe_unused]] const TCommandRow& row,
             [[maybe_unused]] int watch) {
#ifdef Q_OS_WIN
    return false;
#else
    // A real D-Bus connection between two ends in this process, without a bus daemon: the
    // call is marshalled and delivered as a script's would be.
    ScriptingService service(stage.App().Engine(), stage.App().Commands(), stage.App().Options());
    // The server picks a fresh socket name under /tmp, which is why the client reads the address
    // back from it.
    QDBusServer server(QStringLiteral("unix:tmpdir=/tmp"));
    bool served = false;
    // The signal hands over a const connection, while registering an object needs a non-const one.
    // The copy refers to the same connection. The object is registered before served is set, so
    // the client cannot call before there is something to answer.
    QObject::connect(&server, &QDBusServer::newConnection, [&](const QDBusConnection& peer) {
        QDBusConnection(peer).registerVirtualObject(ScriptingBus::kObjectPath, &service);
        served = true;
    });
    QDBusConnection client = QDBusConnection::connectToPeer(server.address(), "doors");
    // Both ends live in this thread, so the event loop has to run for the server to see the new
    // connection.
    if (!QTest::qWaitFor([&] { return served; })) {
        qFatal("no peer connection: %s", qPrintable(client.lastError().message()));
    }
    // The service name is empty because a peer connection has no bus daemon to route by name.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString(), ScriptingBus::kObjectPath, ScriptingBus::kInterface,
        QString::fromUtf8(row.busMethod.data(), static_cast<qsizetype>(row.busMethod.size())));
    if (row.takesWatch) {
        call << watch;
    }
    // The call must not block: the service answers from this same thread, and a blocking wait
    // would keep it from running. The wait below processes events until the reply is in.
    QDBusPendingCallWatcher reply(client.asyncCall(call));
    if (!QTest::qWaitFor([&] { return reply.isFinished(); })) {
        qFatal("no reply from the service");
    }
    // Releases the connection name. Otherwise the next call would get this old connection back
    // under "doors" instead of one to its own new server.
    QDBusConnection::disconnectFromPeer("doors");
    return true;
#endif
}

// The table is built once and shared by both tests. The entries capture nothing and work only on
// the stage passed in, so no state carries over between runs. Order matters a little: the first
// door that offers a command sets the outcome the later ones are compared with.
const std::vector<Door>& Doors() {
    static const std::vector<Door> doors = {
        {"menu",
         [](CommandStage& stage, TCommand command, int watch) {
             const QString name = MenuItemOf(command, watch);
             if (name.isEmpty()) {
                 return false;
             }
             QAction* item = stage.Window().FindMenuItem(name);
             // A name from MenuItemOf without a matching item stops the run, since returning false
             // would pass it off as a command the menu does not offer.
             if (item == nullptr) {
                 qFatal("no menu item %s", qPrintable(name));
             }
             item->trigger();
             return true;
         }},
        {"key",
         [](CommandStage& stage, TCommand command, int watch) {
             const auto key = CommandKey(CommandRow(command), watch);
             if (!key) {
                 return false;
             }
             // Function keys count from 1, so number 3 gives F1 + 3 - 1, which is F3. Any other
             // kind is a digit pressed with Ctrl, so number 2 gives Ctrl+2.
             if (key->kind == TGlobalKey::Kind::Function) {
                 QTest::keyClick(&stage.Window(),
                                 static_cast<Qt::Key>(Qt::Key_F1 + key->number - 1));
             } else {
                 QTest::keyClick(&stage.Window(), static_cast<Qt::Key>(Qt::Key_0 + key->number),
                                 Qt::ControlModifier);
             }
             return true;
         }},
        {"toolbar",
         [](CommandStage& stage, TCommand command, int) {
             auto* button = Child<QToolButton>(stage.Window(), ToolButtonOf(command));
             // The empty name is tested by itself, so whatever the lookup found for it is never
             // clicked.
             if (ToolButtonOf(command).isEmpty() || button == nullptr) {
                 return false;
             }
             QTest::mouseClick(button, Qt::LeftButton);
             return true;
         }},
        {"panel",
         [](CommandStage& stage, TCommand command, int watch) {
             // Leaving here first keeps a command that comes with watch 0 from looking for a panel
             // "pnlWatch0".
             if (PanelButtonOf(command).isEmpty()) {
                 return false;
             }
             TfraClock* panel = stage.Window().FindPanel(QString("pnlWatch%1").arg(watch));
             QTest::mouseClick(Child<QAbstractButton>(*panel, PanelButtonOf(command)),
                               Qt::LeftButton);
             return true;
         }},
        {"viewer",
         [](CommandStage& stage, TCommand command, int watch) {
             TfrmSnapshot& viewer = stage.App().Viewer();
             if (command == TCommand::ClearSnapshots) {
                 // The button takes no watch number, so the watch is chosen by its tab first. Tabs
                 // count from 0: watch 8 is tab 7.
                 Child<QTabWidget>(viewer, "pgcTimers")->setCurrentIndex(watch - 1);
                 Child<QPushButton>(viewer, "btnClear")->click();
                 return true;
             }
             if (command == TCommand::ClearAllSnapshots) {
                 Child<QPushButton>(viewer, "btnClearAll")->click();
                 return true;
             }
             return false;
         }},
        {"command message",
         [](CommandStage& stage, TCommand command, int watch) {
             const TCommandRow& row = CommandRow(command);
             // A command that takes a watch has a base code to which the watch number is added, so
             // watch 2 sends the base plus 2. A row without a code passes nullopt, and RunCode
             // then returns false.
             return RunCode(stage, row.code
                                       ? std::optional(*row.code + (row.takesWatch ? watch : 0))
                                       : std::nullopt);
         }},
        {"bus", [](CommandStage& stage, TCommand command,
                   int watch) { return CallBus(stage, CommandRow(command), watch); }},
        {"client words",
         [](CommandStage& stage, TCommand command, int watch) {
             const TCommandRow& row = CommandRow(command);
             // A user types the words apart: "snap all".
             std::vector<std::string> words;
             for (const QString& word :
                  QString::fromUtf8(row.clientWord.data(),
                                    static_cast<qsizetype>(row.clientWord.size()))
                      .split(' ')) {
                 words.push_back(word.toStdString());
             }
             // The watch number goes last, as a word of its own: for watch 2 the list ends in "2".
             if (row.takesWatch) {
                 words.push_back(std::to_string(watch));
             }
             // The parser answers with a code to send, a bus request, or a text saying why it
             // refused. The words come from the command table itself, so a refusal ends the run.
             const Command asked = ParseCommandWords(words);
             if (const auto* code = std::get_if<std::int32_t>(&asked)) {
                 return RunCode(stage, *code);
             }
             const auto* request = std::get_if<BusRequest>(&asked);
             if (request == nullptr) {
                 qFatal("the client refuses its own words: %s",
                        std::get<std::string>(asked).c_str());
             }
             // The command and watch are taken from the parsed request, not from the arguments, so
             // a wrong parse shows up as a different outcome.
             return CallBus(stage, CommandRow(request->command), request->watch);
         }},
        {"global key",
         [](CommandStage& stage, TCommand command, int watch) {
             const auto& keyed = KeyedCommands();
             for (std::size_t i = 0; i < keyed.size(); ++i) {
                 // A global key is known by its position in KeyedCommands(), and that index is
                 // what gets passed on. Entries for commands without a watch are matched with
                 // watch 0.
                 if (keyed[i].row->command == command &&
                     keyed[i].watch == (CommandRow(command).takesWatch ? watch : 0)) {
                     stage.App().GlobalKeyPressed(i);
                     return true;
                 }
             }
             return false;
         }},
    };
    return doors;
}

}  // namespace

// Each command is one data row of the first test, while the second loops over the commands itself.
// Both build a new stage for every pair of command and door.
class DoorsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so the font is in place before any stage exists. The slash is
    // added because the folder's path comes without one.
    void initTestCase() { InstallReadoutFontIn(fontFolder_.path().toStdString() + "/"); }

    void everyDoorGivesTheSameOutcome_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("watch");
        // Watches 1 to 4 run, 5 to 8 are paused, and watch 8 holds a snapshot line.
        for (const TCommandRow& row : CommandRows()) {
            // The watch is chosen so that the command has something to change, as the test
            // requires: Start gets watch 6, which is paused, ClearSnapshots gets watch 8, which
            // has a line to clear, and the rest get watch 2, which runs. Commands without a watch
            // get 0.
            const int watch = row.command == TCommand::Start            ? 6
                              : row.command == TCommand::ClearSnapshots ? 8
                              : row.takesWatch                          ? 2
                                                                        : 0;
            QTest::addRow("%s", std::string(row.clientWord).c_str())
                << static_cast<int>(row.command) << watch;
        }
    }

    void everyDoorGivesTheSameOutcome() {
        QFETCH(int, command);
        QFETCH(int, watch);
        const auto asked = static_cast<TCommand>(command);
        std::optional<CommandState> first;
        QString firstDoor;
        QStringList offered;
        for (const Door& door : Doors()) {
            // A new stage gives every door the same starting state. On a shared one the effects
            // would add up and the outcomes could not be compared.
            CommandStage stage;
            // Keyboard shortcuts work only in an active window, so the key door depends on this
            // wait.
            QVERIFY(QTest::qWaitForWindowActive(&stage.Window()));
            const CommandState before = stage.State();
            if (!door.run(stage, asked, watch)) {
                continue;
            }
            offered << door.name;
            if (door.name == "menu") {
                QVERIFY(stage.Window().FindMenuItem(MenuItemOf(asked, watch))->isEnabled());
            }
            const CommandState after = stage.State();
            // Without this check, doors that all did nothing would agree with each other and pass.
            QVERIFY2(after != before, qPrintable(door.name + " changed nothing"));
            if (!first) {
                first = after;
                firstDoor = door.name;
            }
            QVERIFY2(after == *first, qPrintable(door.name + " differs from " + firstDoor));
        }
#ifdef Q_OS_WIN
        // Without a session bus, Start and Pause of one watch have no door at all.
        if (offered.isEmpty()) {
            QSKIP("only the session bus offers this command");
        }
#else
        // The client reaches every command, if not by its code then over the bus.
        QVERIFY2(offered.contains("bus") && offered.contains("client words"),
                 qPrintable(offered.join(", ")));
#endif
    }

    // Once the user has confirmed quitting, no door runs a command, and the window shows
    // its commands as unavailable.
    void noDoorRunsACommandOnceQuitting() {
        for (const TCommandRow& row : CommandRows()) {
            const int watch = row.takesWatch ? 2 : 0;
            for (const Door& door : Doors()) {
                CommandStage stage;
                QVERIFY(QTest::qWaitForWindowActive(&stage.Window()));
                // Close() comes before the state is recorded, so changes made by quitting itself
                // are not blamed on the door.
                stage.App().Commands().Close();
                const CommandState before = stage.State();
                if (door.run(stage, row.command, watch)) {
                    QVERIFY2(stage.State() == before,
                             qPrintable(
                                 door.name + " ran " +
                                 QString::fromUtf8(row.clientWord.data(),
                                                   static_cast<qsizetype>(row.clientWord.size()))));
                }
                // Checked for every door, including those that do not offer the command, as it
                // concerns the window and not the door. A missing item fails as well as an enabled
                // one.
                if (const QString item = MenuItemOf(row.command, watch); !item.isEmpty()) {
                    QAction* shown = stage.Window().FindMenuItem(item);
                    QVERIFY2(shown != nullptr && !shown->isEnabled(), qPrintable(item));
                }
            }
        }
    }

private:
    // Holds the installed font for as long as the test object lives; the folder is removed with
    // it.
    QTemporaryDir fontFolder_;
};

QTEST_MAIN(DoorsTest)
#include "tst_Doors.moc"
