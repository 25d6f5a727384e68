// The command table: menu items, shortcuts, hot keys, toolbar buttons, radio
// submenus and hints, each observed through what the command does.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "engine/CommandTable.h"
#include "font/ReadoutFont.h"
#include "support/Child.h"
#include "tests/ui/main/commands/CommandState.h"
#include "ui/about/ufrmAbout.h"
#include "ui/controls/CommandImages.h"
#include "ui/controls/LedMatrix.h"
#include "ui/main/StatusPanel.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/snapshot/TSnapshotMemo.h"
#include "ui/snapshot/ufrmSnapshot.h"

// Most tests here are table-driven: a _data() slot lists rows, and the slot of the same name runs
// once for each row. Qt Test calls init() and cleanup() around each run, so a row starts from a
// fresh stage and cannot see what an earlier row changed.
class CommandTableTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuItems_data();
    void menuItems();
    void codesRunWhatTheirItemRuns_data();
    void codesRunWhatTheirItemRuns();
    void shortcuts_data();
    void shortcuts();
    void globalShortcuts();
    void hotKeys_data();
    void hotKeys();
    void toolbarButtons_data();
    void toolbarButtons();
    void menuContents_data();
    void menuContents();
    void radioGroups();
    void hints_data();
    void hints();
    void barsAndPanels();

private:
    TfrmMain& Window() { return stage_->Window(); }
    // The name must belong to an action of the window that carries a submenu, since neither step
    // is checked for null.
    QMenu* Menu(const QString& name) { return Window().findChild<QAction*>(name)->menu(); }
    QMenu* OpenFromMenuBar(const QString& name);

    // A member, so that the folder outlives all the stages; QTemporaryDir deletes it when the test
    // object goes.
    QTemporaryDir fontFolder_;
    // Null outside init() and cleanup(). The _data() slots run before init(), so they build their
    // rows from constants and not from the window.
    std::unique_ptr<CommandStage> stage_;
};

namespace {

// Both overloads convert to the same pixel format, because QImage treats pictures of different
// formats as unequal.
QImage Picture(const QIcon& icon, int size) {
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Picture(int index, int size) {
    return CommandImage(index, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Each watch's flag or count in turn, with watch n's replaced.
QString WithWatch(const QString& all, int n, QChar value) {
    // Works on a copy, and n counts from 1: for "11110000", watch 3 and '0' the result is
    // "11010000". n must lie within the string.
    QString result = all;
    result[n - 1] = value;
    return result;
}

// These two repeat the "run" and "snaps" values that the CommandStage constructor sets up. If the
// constructor changes, they must change with it, or the rows computed from them expect the wrong
// state.
const QString kRunning = "11110000";
const QString kSnaps = "00000001";

}  // namespace

void CommandTableTest::initTestCase() {
    // The folder's path comes without a closing separator, so one is added. This runs once, before
    // the first stage is built.
    InstallReadoutFontIn(fontFolder_.path().toStdString() + "/");
}

void CommandTableTest::init() {
    stage_ = std::make_unique<CommandStage>();
    // Qt matches window shortcuts and gives keyboard focus according to the active window, so a
    // row must not begin before the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
}

void CommandTableTest::cleanup() {
    // Destroys the old stage before init() makes the next. The assignment in init() alone would
    // build the new stage while the old one still existed.
    stage_.reset();
}

// Opens the menu through the menu bar, as a user would, and not with popup(). It returns without
// waiting, so the caller has to wait until the menu is exposed.
QMenu* CommandTableTest::OpenFromMenuBar(const QString& name) {
    QAction* title = Window().findChild<QAction*>(name);
    Window().menuBar()->setActiveAction(title);
    return title->menu();
}

namespace {

// The menu items that a command code runs, with the code and what the item changes.
struct CodeItem {
    // One list of these feeds the menu item rows, the command code rows and the lookup in
    // globalShortcuts(), so the three cannot drift apart.
    int code;
    QString item;
    QString changes;
};

// Start/pause codes are 100 plus the watch number and snapshot codes are the watch number itself.
// The item name ends in the watch number and then 1 or 2 for the menu: watch 3 gives code 103 with
// "Watch31" and code 3 with "Watch32".
QList<CodeItem> CodeItems() {
    QList<CodeItem> items;
    for (int n = 1; n <= kWatchCount; ++n) {
        // A start/pause command toggles, so the expected flag is the opposite of the starting one:
        // watch 5 is paused, which gives "run=11111000".
        const QChar flipped = kRunning[n - 1] == '1' ? '0' : '1';
        items.append({100 + n, QString("Watch%1%2").arg(n).arg(1),
                      "run=" + WithWatch(kRunning, n, flipped)});
        // Adding one to the character works while the count stays a single digit: watch 8 goes
        // from '1' to '2'. The viewer is expected to appear because the stage leaves auto show on.
        const QChar oneMore = QChar(kSnaps[n - 1].unicode() + 1);
        items.append({n, QString("Watch%1%2").arg(n).arg(2),
                      "snaps=" + WithWatch(kSnaps, n, oneMore) + " viewer=1"});
    }
    items.append({110, "StartAll1", "run=11111111"});
    items.append({111, "PauseAll1", "run=00000000"});
    // Stop All: a stop line and a separator for each watch; the viewer is refreshed
    // without being shown.
    items.append({112, "StopAll1", "run=00000000 snaps=22222223"});
    // One more line for each watch: the seven at 0 go to 1, and watch 8 goes from 1 to 2.
    items.append({0, "WatchAll1", "snaps=11111112 viewer=1"});
    return items;
}

}  // namespace

void CommandTableTest::menuItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("changes");
    for (const CodeItem& row : CodeItems()) {
        QTest::newRow(qPrintable(row.item)) << row.item << row.changes;
    }
    QTest::newRow("Exit1") << "Exit1"
                           << "quit=1";
    QTest::newRow("SnapshotList1") << "SnapshotList1"
                                   << "viewer=1";
    // Watch 8 holds the single line of the starting state, so its digit is the one that changes.
    QTest::newRow("ClearAllSnapshot1") << "ClearAllSnapshot1"
                                       << "snaps=00000000";
    // This item and the next three are toggles, so each row names the opposite of the starting
    // value: both bars are visible and auto show is on, while global shortcuts are off.
    QTest::newRow("oolbar1") << "oolbar1"
                             << "toolbar=0";
    QTest::newRow("Statusbar1") << "Statusbar1"
                                << "statusbar=0";
    QTest::newRow("AutoShowSnapshotList1") << "AutoShowSnapshotList1"
                                           << "autoshow=0";
    QTest::newRow("GlobalShortcuts1") << "GlobalShortcuts1"
                                      << "global=1";
    QTest::newRow("HelpOnline1") << "HelpOnline1" << QString("pages=") + kHelpPage;
    QTest::newRow("VisitHomeofStopWatch1")
        << "VisitHomeofStopWatch1" << QString("pages=") + kHomePage;
    QTest::newRow("About1") << "About1"
                            << "about=1";

    const std::pair<const char*, int> refresh[] = {
        {"mnuR1", 1}, {"mnuR2", 3}, {"mnuR3", 7}, {"mnuR4", 15}, {"mnuR5", 31}};
    // mnuR3 is already checked at start-up, as radioGroups() verifies, so its row covers choosing
    // the current rate again.
    for (const auto& [item, divisor] : refresh) {
        QTest::newRow(item) << item << QString("divisor=%1").arg(divisor);
    }
    for (int percent = 10; percent <= 100; percent += 10) {
        // The division is between integers and drops the fraction: 10 percent gives 2550 / 100 =
        // 25, 50 percent gives 127 and 100 percent gives 255.
        QTest::addRow("mnu%d", percent)
            << QString("mnu%1").arg(percent) << QString("alpha=%1").arg(percent * 255 / 100);
    }
    // Tag → tpIdle 0 … tpTimeCritical 6; the tags are not in priority order.
    const std::pair<const char*, int> priority[] = {{"mnuT6", 6}, {"mnuT0", 5}, {"mnuT1", 4},
                                                    {"mnuT2", 3}, {"mnuT3", 2}, {"mnuT4", 1},
                                                    {"mnuT5", 0}};
    for (const auto& [item, level] : priority) {
        QTest::newRow(item) << item << QString("priority=%1").arg(level);
    }
    // Separators, submenus and the menus of the bar are menu items too; clicking them
    // does nothing.
    for (const char* item :
         {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "Refresh1", "ransparent1", "hreadPriority1",
          "Watch1", "Snapshot1", "View1", "Option1", "Help1"}) {
        // With no changes listed, the state after the click must equal the state before it.
        QTest::newRow(item) << item << "";
    }
}

void CommandTableTest::menuItems() {
    QFETCH(QString, item);
    QFETCH(QString, changes);
    QAction* found = Window().FindMenuItem(item);
    QVERIFY(found != nullptr);
    // Triggering a disabled action does nothing, so without this check the rows that expect no
    // change would pass on a disabled item.
    QVERIFY(found->isEnabled());
    // Taken before the trigger, because With() reads the live window. Comparing the whole state
    // afterwards also catches a command that changes something its row does not mention.
    const CommandState expected = stage_->With(changes);

    found->trigger();
    QCOMPARE(stage_->State(), expected);
}

// A command code runs what its menu item runs, for every watch.
void CommandTableTest::codesRunWhatTheirItemRuns_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("changes");
    for (const CodeItem& row : CodeItems()) {
        QTest::addRow("%d", row.code) << row.code << row.changes;
    }
}

void CommandTableTest::codesRunWhatTheirItemRuns() {
    QFETCH(int, code);
    QFETCH(QString, changes);
    const CommandState expected = stage_->With(changes);

    // The code goes straight to the application, without a menu action, and must lead to the same
    // change as the item's row in menuItems().
    stage_->App().WMCommandMessage(code);
    QCOMPARE(stage_->State(), expected);
}

// The main window's shortcuts work from its other windows too: from a snapshot list
// that has the focus and from the About box.
void CommandTableTest::shortcuts_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("changes");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The same 22 keys are tried in each of the three windows: two for each of the eight watches
    // and six more below.
    for (const char* window : {"main", "list", "about"}) {
        for (int n = 1; n <= kWatchCount; ++n) {
            const QChar flipped = kRunning[n - 1] == '1' ? '0' : '1';
            // The key codes F1 to F8 follow one another, as do those of the digits, so adding to
            // the first one reaches the key of watch n.
            QTest::addRow("%s F%d", window, n)
                << window << Qt::Key_F1 + n - 1 << none << "run=" + WithWatch(kRunning, n, flipped);
            const QChar oneMore = QChar(kSnaps[n - 1].unicode() + 1);
            QTest::addRow("%s Ctrl+%d", window, n)
                << window << Qt::Key_0 + n << ctrl
                << "snaps=" + WithWatch(kSnaps, n, oneMore) + " viewer=1";
        }
        // The cast matches the column, which is declared as int; Qt Test insists that the streamed
        // type is the declared one. F9 and Ctrl+9 lie beyond the last watch and must do nothing.
        QTest::addRow("%s F9", window) << window << int(Qt::Key_F9) << none << "";
        QTest::addRow("%s F10", window) << window << int(Qt::Key_F10) << none << "run=11111111";
        QTest::addRow("%s F11", window) << window << int(Qt::Key_F11) << none << "run=00000000";
        QTest::addRow("%s F12", window)
            << window << int(Qt::Key_F12) << none << "run=00000000 snaps=22222223";
        QTest::addRow("%s Ctrl+0", window)
            << window << int(Qt::Key_0) << ctrl << "snaps=11111112 viewer=1";
        QTest::addRow("%s Ctrl+9", window) << window << int(Qt::Key_9) << ctrl << "";
    }
}

void CommandTableTest::shortcuts() {
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, changes);
    QWidget* target = &Window();
    if (window == "list") {
        // Shows the viewer through the engine, so no shortcut is used before the one under test.
        stage_->App().Engine().Run(TCommand::ShowSnapshotList, 0);
        TfrmSnapshot* viewer = &stage_->App().Viewer();
        viewer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        target = viewer->FindMemo("memW1");
        // The focus is put on the list of watch 1, so the key has to get past a control that has
        // the focus in another window.
        target->setFocus();
    } else if (window == "about") {
        // The trigger has to return while the box is still open, since the key is sent to the
        // box's button afterwards.
        Window().FindAction("actAbout")->trigger();
        TfrmAbout* about = &stage_->App().About();
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        target = about->Button1();
    }
    // Read only after the other window is open, so that "viewer" or "about" is already 1 in the
    // expected state. A row such as "list F1" can then name just "run=01110000".
    const CommandState expected = stage_->With(changes);

    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(stage_->State(), expected);
}

// Each global key is the key of the menu item that runs the same command, with Ctrl+Shift
// added; the desktop lists it by that item's place in the menus.
void CommandTableTest::globalShortcuts() {
    // The path joins the captions without their "&" marks: "&Start/Pause" and "Watch &1" become
    // the text expected here. Stopping a single watch has no menu item, so its path is empty.
    QCOMPARE(Window().MenuPath(TCommand::StartPause, 1), QString("Start/Pause \u25B8 Watch 1"));
    QCOMPARE(Window().MenuPath(TCommand::SnapAll, 0), QString("Snapshot \u25B8 Watch All"));
    QCOMPARE(Window().MenuPath(TCommand::StopAll, 0), QString("Start/Pause \u25B8 Stop All"));
    QCOMPARE(Window().MenuPath(TCommand::Stop, 1), QString());
    const QList<CodeItem> codeItems = CodeItems();
    QStringList keys;
    for (const TCommandCall& call : KeyedCommands()) {
        // The menu item that the command message's code for the same command chooses.
        const std::int32_t code = *call.row->code + call.watch;
        const auto codeItem = std::find_if(codeItems.cbegin(), codeItems.cend(),
                                           [&](const CodeItem& row) { return row.code == code; });
        // Checked before the iterator is used, with the code as the message, so a keyed command
        // without a menu item is reported by number.
        QVERIFY2(codeItem != codeItems.cend(), qPrintable(QString::number(code)));
        const QAction* item = Window().FindMenuItem(codeItem->item);
        QVERIFY2(item != nullptr, qPrintable(codeItem->item));
        // Portable text does not vary with platform or language, so the "Ctrl+" prefix tested
        // below can be relied on. "Ctrl+3" loses its first five characters and becomes
        // "Ctrl+Shift+3", while "F10" becomes "Ctrl+Shift+F10".
        const QString inWindow = item->shortcut().toString(QKeySequence::PortableText);
        QCOMPARE(QString::fromStdString(GlobalKeyName(*CommandKey(*call.row, call.watch))),
                 inWindow.startsWith("Ctrl+") ? "Ctrl+Shift+" + inWindow.mid(5)
                                              : "Ctrl+Shift+" + inWindow);
        // Collected for the comparison below. The loop by itself would also pass if
        // KeyedCommands() left a command out or gave them in another order.
        keys << inWindow;
    }
    // Every key of a watch command has its global key, F9 and Ctrl+9 none.
    QCOMPARE(keys.join(' '),
             "F1 F2 F3 F4 F5 F6 F7 F8 F10 F11 F12 Ctrl+1 Ctrl+2 Ctrl+3 Ctrl+4 Ctrl+5 Ctrl+6 "
             "Ctrl+7 Ctrl+8 Ctrl+0");
}

void CommandTableTest::hotKeys_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("changes");
    // The keys follow the "&" marks listed in menuContents_data(): '1' comes from "Watch &1", and
    // 's' from "&Start All", as "Stop All" has no mark.
    QTest::newRow("Start/Pause 1") << "Watch1" << '1' << "run=01110000";
    QTest::newRow("Start/Pause S") << "Watch1" << 's' << "run=11111111";
    QTest::newRow("Start/Pause P") << "Watch1" << 'p' << "run=00000000";
    QTest::newRow("Start/Pause E") << "Watch1" << 'e' << "quit=1";
    // Captions without "&" get no hot key of their own.
    QTest::newRow("Start/Pause W") << "Watch1" << 'w' << "";
    QTest::newRow("Start/Pause T") << "Watch1" << 't' << "";
    QTest::newRow("Snapshot 8") << "Snapshot1" << '8' << "snaps=00000002 viewer=1";
    QTest::newRow("Snapshot L") << "Snapshot1" << 'l' << "viewer=1";
    QTest::newRow("Snapshot A") << "Snapshot1" << 'a' << "";
    QTest::newRow("Snapshot C") << "Snapshot1" << 'c' << "";
    // "&Toolbar" and "&Transparent" share T: the key only moves the highlight.
    QTest::newRow("View T") << "View1" << 't' << "";
    QTest::newRow("View S") << "View1" << 's' << "statusbar=0";
    QTest::newRow("Option A") << "Option1" << 'a' << "";
    QTest::newRow("Help O") << "Help1" << 'o' << QString("pages=") + kHelpPage;
    QTest::newRow("Help V") << "Help1" << 'v' << QString("pages=") + kHomePage;
    QTest::newRow("Help A") << "Help1" << 'a' << "about=1";
    // "Fastest" has no mark, so F belongs to "&Fast" alone and chooses mnuR2, whose divisor is 3.
    QTest::newRow("Refresh F") << "Refresh1" << 'f' << "divisor=3";
    QTest::newRow("Refresh S") << "Refresh1" << 's' << "divisor=15";
    QTest::newRow("Thread Priority T") << "hreadPriority1" << 't' << "";
    // O is the marked letter of "L&owest", which is mnuT4 and stands for level 1 in the priority
    // rows of menuItems_data().
    QTest::newRow("Thread Priority O") << "hreadPriority1" << 'o' << "priority=1";
}

void CommandTableTest::hotKeys() {
    QFETCH(QString, menu);
    QFETCH(char, key);
    QFETCH(QString, changes);
    const CommandState expected = stage_->With(changes);
    QMenu* popup = Menu(menu);
    // popup() returns at once, unlike exec(), so the test can go on to send the key. Submenus such
    // as Refresh1 are opened directly in the same way.
    popup->popup(Window().mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    QTest::keyClick(popup, key);
    QCOMPARE(stage_->State(), expected);
    // A key that runs nothing can leave the menu open, so it is closed here before the stage is
    // torn down.
    popup->hide();
}

void CommandTableTest::toolbarButtons_data() {
    QTest::addColumn<QString>("button");
    // Buttons are 31 wide and stand edge to edge at 0, 31, 62 and 93. The divider checked in
    // barsAndPanels() takes the 8 pixels from 124, which puts the last button at 132.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("image");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("changes");
    QTest::newRow("Start All") << "ToolButton1" << 0 << 0 << "Start all"
                               << "run=11111111";
    QTest::newRow("Pause All") << "ToolButton2" << 31 << 1 << "Pause all Stopwatch"
                               << "run=00000000";
    QTest::newRow("Stop All") << "ToolButton3" << 62 << 2 << "Stop all"
                              << "run=00000000 snaps=22222223";
    QTest::newRow("Snapshot All") << "ToolButton4" << 93 << 3 << "Snapshot all"
                                  << "snaps=11111112 viewer=1";
    QTest::newRow("Snapshot List") << "ToolButton6" << 132 << 5 << "View time Snapshot list"
                                   << "viewer=1";
}

void CommandTableTest::toolbarButtons() {
    QFETCH(QString, button);
    QFETCH(int, left);
    QFETCH(int, image);
    QFETCH(QString, tooltip);
    QFETCH(QString, changes);
    // Searched for inside the toolbar, so a button of that name elsewhere in the window would not
    // satisfy the test.
    auto* tool = Child<QWidget>(Window(), "tbMain")->findChild<QToolButton*>(button);
    QVERIFY(tool != nullptr);
    QCOMPARE(tool->geometry(), QRect(left, 0, 31, 30));
    QVERIFY(tool->autoRaise());
    QCOMPARE(tool->iconSize(), QSize(24, 24));
    // Compares the drawn pixels with the command image of that index, because an icon does not
    // tell which image it was made from.
    QCOMPARE(Picture(tool->icon(), 24), Picture(image, 24));
    QCOMPARE(tool->toolTip(), tooltip);
    const CommandState expected = stage_->With(changes);

    // A real click on the widget, so the link from button to command is tested and not just the
    // command.
    QTest::mouseClick(tool, Qt::LeftButton);
    QCOMPARE(stage_->State(), expected);
}

void CommandTableTest::menuContents_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");  // name|caption|image index, "-" for none

    QStringList start;
    QStringList snapshot;
    for (int n = 1; n <= kWatchCount; ++n) {
        // The first arg() fills both places marked %1 and the second fills %2, so watch 3 gives
        // "Watch31|Watch &3|4".
        start << QString("Watch%1%2|Watch &%1|4").arg(n).arg(1);
        snapshot << QString("Watch%1%2|Watch &%1|3").arg(n).arg(2);
    }
    start << "N1|-|-"
          << "StartAll1|&Start All|0"
          << "PauseAll1|&Pause All|1"
          << "StopAll1|Stop All|2"
          << "N5|-|-"
          << "Exit1|&Exit|-";
    snapshot << "N2|-|-"
             << "WatchAll1|Watch All|3"
             << "N4|-|-"
             << "SnapshotList1|Snapshot &List|5"
             << "ClearAllSnapshot1|Clear All Snapshot|-";
    QTest::newRow("Start/Pause") << "Watch1"
                                 << "&Start/Pause" << start;
    QTest::newRow("Snapshot") << "Snapshot1"
                              << "S&napshot" << snapshot;
    QTest::newRow("View") << "View1"
                          << "&View"
                          << QStringList{"oolbar1|&Toolbar|-", "Statusbar1|&Statusbar|-", "N7|-|-",
                                         "Refresh1|&Refresh|-", "ransparent1|&Transparent|-"};
    QTest::newRow("Option") << "Option1"
                            << "&Option"
                            << QStringList{"hreadPriority1|&Thread Priority|-", "N6|-|-",
                                           "AutoShowSnapshotList1|Auto Show Snapshot List|-",
                                           "GlobalShortcuts1|Global Shortcuts|-"};
    QTest::newRow("Help") << "Help1"
                          << "&Help"
                          << QStringList{"HelpOnline1|Help &Online|6",
                                         "VisitHomeofStopWatch1|&Visit Home of Stopwatch|7",
                                         "N3|-|-", "About1|&About...|-"};
    QTest::newRow("Refresh") << "Refresh1"
                             << "&Refresh"
                             << QStringList{"mnuR1|Fastest|-", "mnuR2|&Fast|-", "mnuR3|&Normal|-",
                                            "mnuR4|&Slow|-", "mnuR5|Slowest|-"};
    QStringList transparent;
    for (int percent = 100; percent >= 10; percent -= 10) {
        // The lone percent sign is no place marker and stays: 100 gives "mnu100|100%|-". The loop
        // counts down because the menu lists the most opaque choice first.
        transparent << QString("mnu%1|%1%|-").arg(percent);
    }
    QTest::newRow("Transparent") << "ransparent1"
                                 << "&Transparent" << transparent;
    QTest::newRow("Thread Priority")
        << "hreadPriority1"
        << "&Thread Priority"
        << QStringList{"mnuT6|Time Critical|-", "mnuT0|H&ighest|-", "mnuT1|&Higher|-",
                       "mnuT2|&Normal|-",       "mnuT3|&Lower|-",   "mnuT4|L&owest|-",
                       "mnuT5|&Idle|-"};
}

void CommandTableTest::menuContents() {
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    QMenu* shown = Menu(menu);
    QCOMPARE(shown->title(), title);
    QStringList actual;
    for (QAction* item : shown->actions()) {
        QVERIFY(item->isEnabled());
        QCOMPARE(item->parent(), &Window());
        // Separators are entered as "-", so their names and positions are compared along with
        // those of the real items.
        actual << item->objectName() + "|" + (item->isSeparator() ? "-" : item->text());
        // The item just added is the last in the list, so its index is the size minus one. value()
        // yields an empty string past the end, so a surplus item does not stop the loop and shows
        // up in the list comparison instead.
        const QString image = items.value(static_cast<int>(actual.size() - 1)).section('|', 2);
        if (image != "-" && !image.isEmpty()) {
            QCOMPARE(Picture(item->icon(), 16), Picture(image.toInt(), 16));
        } else {
            // An item whose row gives "-" for the image must have no icon at all.
            QVERIFY2(item->icon().isNull(), qPrintable(item->objectName()));
        }
    }
    QStringList expected;
    for (const QString& item : items) {
        // Drops the image field, leaving "name|caption" as built in the loop above. Comparing
        // whole lists also checks the order and the number of items.
        expected << item.section('|', 0, 1);
    }
    QCOMPARE(actual, expected);
}

void CommandTableTest::radioGroups() {
    TfrmMain& w = Window();
    const QMap<QString, QStringList> groups{
        {"Refresh1", {"mnuR1", "mnuR2", "mnuR3", "mnuR4", "mnuR5"}},
        {"ransparent1",
         {"mnu100", "mnu90", "mnu80", "mnu70", "mnu60", "mnu50", "mnu40", "mnu30", "mnu20",
          "mnu10"}},
        {"hreadPriority1", {"mnuT6", "mnuT0", "mnuT1", "mnuT2", "mnuT3", "mnuT4", "mnuT5"}}};
    QMap<QString, QString> checked{
        {"Refresh1", "mnuR3"}, {"ransparent1", "mnu100"}, {"hreadPriority1", "mnuT6"}};
    // Looks at the items of all three groups on each call, so a choice that disturbs another
    // group's check mark is found as well. It reads the map by reference and sees each later
    // change to it.
    auto verifyChecked = [&] {
        for (auto group = groups.begin(); group != groups.end(); ++group) {
            for (const QString& item : group.value()) {
                QCOMPARE(w.FindMenuItem(item)->isChecked(), item == checked[group.key()]);
            }
        }
    };
    verifyChecked();  // as start-up leaves them
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        // The last item first, so that every item is chosen while another is checked;
        // choosing the checked one again keeps it checked.
        for (const QString& item : QStringList{group.value().last()} + group.value()) {
            w.FindMenuItem(item)->trigger();
            // Updated before the check, so the new item is expected to be checked and the one
            // chosen before it to be unchecked.
            checked[group.key()] = item;
            verifyChecked();
        }
    }
}

void CommandTableTest::hints_data() {
    QTest::addColumn<QString>("menu");  // empty: the control is on the window
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("Start All button") << ""
                                      << "ToolButton1"
                                      << "Start all Stopwatch";
    QTest::newRow("Pause All button") << ""
                                      << "ToolButton2"
                                      << "Pause all Stopwatch";
    QTest::newRow("Stop All button") << ""
                                     << "ToolButton3"
                                     << "Stop all Stopwatch";
    QTest::newRow("Snapshot All button") << ""
                                         << "ToolButton4"
                                         << "Get all time snapshot to list";
    QTest::newRow("Snapshot List button") << ""
                                          << "ToolButton6"
                                          << "View time Snapshot list of all Stopwatch";
    QTest::newRow("LED matrix") << ""
                                << "lmClocks"
                                << "Show/Hide Stopwatch";
    QTest::newRow("Start All item") << "Watch1"
                                    << "StartAll1"
                                    << "Start all Stopwatch";
    QTest::newRow("Stop All item") << "Watch1"
                                   << "StopAll1"
                                   << "Stop all Stopwatch";
    QTest::newRow("Watch All item") << "Snapshot1"
                                    << "WatchAll1"
                                    << "Get all time snapshot to list";
    QTest::newRow("Snapshot List item") << "Snapshot1"
                                        << "SnapshotList1"
                                        << "View time Snapshot list of all Stopwatch";
    // An item without a hint has to replace the text shown before it with an empty one.
    QTest::newRow("item without hint") << "Watch1"
                                       << "Watch11"
                                       << "";
}

void CommandTableTest::hints() {
    QFETCH(QString, menu);
    QFETCH(QString, control);
    QFETCH(QString, hint);
    TfrmMain& w = Window();
    // Puts a text in place that no row expects. A row can then pass only if the mouse move changes
    // the hint, which matters most for the row whose hint is empty.
    w.DisplayHint("before|before");

    if (menu.isEmpty()) {
        auto* target = w.findChild<QWidget*>(control);
        // The move is sent to the native window, so Qt works out which widget lies under the
        // pointer. That is why the centre of the control is converted to window coordinates.
        QTest::mouseMove(w.windowHandle(), target->mapTo(&w, target->rect().center()));
    } else {
        QMenu* popup = OpenFromMenuBar(menu);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QAction* item = w.FindMenuItem(control);
        // An action has no widget of its own; its rectangle is given in the menu's coordinates,
        // which fit the menu's own window.
        QTest::mouseMove(popup->windowHandle(), popup->actionGeometry(item).center());
        // Makes sure that the move reached the intended item, so that a wrong hint afterwards is
        // not due to a wrong position.
        QCOMPARE(popup->activeAction(), item);
    }
    // Keeps trying while events are processed, since the hint may not be there as soon as the
    // mouse move returns.
    QTRY_COMPARE(w.CurrentHint(), hint);
    if (!hint.isEmpty()) {
        QCOMPARE(Child<StatusPanelBar>(w, "stbMain")->PanelText(0), hint);
    }
}

void CommandTableTest::barsAndPanels() {
    TfrmMain& w = Window();
    // The divider follows four buttons of 31 pixels, 4 * 31 = 124, and the panel below starts
    // where the last button ends, 132 + 31 = 163.
    QCOMPARE(w.findChild<QFrame*>("ToolButton5")->x(), 124);
    QCOMPARE(w.findChild<QFrame*>("ToolButton5")->width(), 8);
    QCOMPARE(w.findChild<QFrame*>("Panel2")->geometry(), QRect(163, 0, 158, 30));
    QCOMPARE(Child<TLedMatrix>(w, "lmClocks")->geometry(), QRect(4, 10, 144, 11));
    QCOMPARE(Child<TLedMatrix>(w, "lmClocks")->toolTip(), QString("Show/Hide Stopwatch"));

    StatusPanelBar* bar = Child<StatusPanelBar>(w, "stbMain");
    QCOMPARE(bar->PanelCount(), 3);
    const int widths[] = {220, 48, 140};
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft};
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        // The panels are found by name and numbered from 0. Each must begin where the one before
        // it ends, so the left edges are 0, 220 and 268.
        auto* panel = bar->findChild<StatusPanel*>(QString("stbMainPanel%1").arg(i));
        QCOMPARE(panel->geometry(), QRect(left, 0, widths[i], 19));
        // The mask removes the vertical flags, which are not part of this check.
        QCOMPARE(panel->alignment() & Qt::AlignHorizontal_Mask, alignments[i]);
        left += widths[i];
    }
    QCOMPARE(bar->PanelText(1), QString("HWND"));
}

// Supplies main() with an application object and runs the slots above. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(CommandTableTest)
#include "tst_CommandTable.moc"
