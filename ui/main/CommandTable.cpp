// The command table: every action of alMain, the menu bar and its radio submenus.
#include <QAction>
#include <QActionGroup>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include <optional>
#include <variant>

#include "engine/CommandTable.h"
#include "ui/Hint.h"
#include "ui/Tag.h"
#include "ui/controls/CommandImages.h"
#include "ui/main/PlainCaption.h"
#include "ui/main/ufrmMain.h"

namespace {

using Handler = void (TfrmMain::*)(QObject*);
// What an action runs: a command of the command table (for one watch, the watch in the
// action's Tag), or a handler of the window.
using Runs = std::variant<TCommand, Handler>;

struct ActionRow {
    const char* name;
    int tag;
    const char* category;
    const char* caption;
    int image;  // index in the image lists; -1 for none
    const char* hint;
    bool autoCheck;
    Runs runs;
};

// A command's key in the window: a function key alone, a digit key with Ctrl.
QKeySequence WindowKey(const std::optional<TGlobalKey>& key) {
    if (!key) {
        return {};
    }
    if (key->kind == TGlobalKey::Kind::Function) {
        return QKeySequence(static_cast<Qt::Key>(Qt::Key_F1 + key->number - 1));
    }
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + key->number));
}

// The picture of an image-list index at both list sizes: menus take the small one.
QIcon CommandIcon(int index) {
    QIcon icon;
    icon.addPixmap(CommandImage(index, kSmallImageSize));
    icon.addPixmap(CommandImage(index, kMiddleImageSize));
    return icon;
}

// A menu item linked to an action.
struct ItemRow {
    QString name;
    QString action;  // "-" for a separator, empty for a submenu
};

struct MenuRow {
    QString name;
    QString caption;
    std::vector<ItemRow> items;
};

// A text and what tells it apart for the translator where the same English means two things.
struct Caption {
    const char* source;
    const char* disambiguation;
};

struct RadioRow {
    const char* name;
    int tag;
    Caption caption;
};

struct RadioMenu {
    const char* name;
    const char* caption;
    Handler handler;
    std::vector<RadioRow> items;
    // The items share one pattern, which takes each item's tag: "%1%" makes "90%".
    bool captionTakesTag = false;
};

}  // namespace

QAction* TfrmMain::AddAction(const QString& name) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    return action;
}

void TfrmMain::CreateCommands() {
    // The tables name the window's handlers, which only the window can.
    // In the list's order. Per-watch rows are expanded for watches 1..8 below.
    // clang-format off
    static const ActionRow kPerWatchActions[] = {
        {"actStartWatch%1",     0, "Start",    QT_TRANSLATE_NOOP("TfrmMain", "Watch &%1"),                4,  "",                                                                                                false, TCommand::StartPause},
        {"actSnapshot%1",       0, "Snapshot", QT_TRANSLATE_NOOP("TfrmMain", "Watch &%1"),                3,  "",                                                                                                false, TCommand::Snap},
    };

    static const ActionRow kActions[] = {
        {"actStartAll",         0, "Start",    QT_TRANSLATE_NOOP("TfrmMain", "&Start All"),               0,  QT_TRANSLATE_NOOP("TfrmMain", "Start all|Start all Stopwatch"),                                    false, TCommand::StartAll},
        {"actPauseAll",         0, "Start",    QT_TRANSLATE_NOOP("TfrmMain", "&Pause All"),               1,  QT_TRANSLATE_NOOP("TfrmMain", "Pause all Stopwatch|Pause all Stopwatch"),                          false, TCommand::PauseAll},
        {"actSnapshotAll",      0, "Snapshot", QT_TRANSLATE_NOOP("TfrmMain", "Watch All"),                3,  QT_TRANSLATE_NOOP("TfrmMain", "Snapshot all|Get all time snapshot to list"),                       false, TCommand::SnapAll},
        {"actExit",             0, "File",     QT_TRANSLATE_NOOP("TfrmMain", "&Exit"),                    -1, "",                                                                                                false, &TfrmMain::actExitExecute},
        {"actViewSnapshot",     0, "Snapshot", QT_TRANSLATE_NOOP("TfrmMain", "Snapshot &List"),           5,  QT_TRANSLATE_NOOP("TfrmMain", "View time Snapshot list|View time Snapshot list of all Stopwatch"), false, TCommand::ShowSnapshotList},
        {"actStopAll",          0, "Start",    QT_TRANSLATE_NOOP("TfrmMain", "Stop All"),                 2,  QT_TRANSLATE_NOOP("TfrmMain", "Stop all|Stop all Stopwatch"),                                      false, TCommand::StopAll},
        {"actAbout",            0, "Help",     QT_TRANSLATE_NOOP("TfrmMain", "&About..."),                -1, "",                                                                                                false, &TfrmMain::actAboutExecute},
        {"actWebsite",          0, "Help",     QT_TRANSLATE_NOOP("TfrmMain", "&Visit Home of Stopwatch"), 7,  "",                                                                                                false, &TfrmMain::actWebsiteExecute},
        {"actHelpOnline",       0, "Help",     QT_TRANSLATE_NOOP("TfrmMain", "Help &Online"),             6,  "",                                                                                                false, &TfrmMain::actHelpOnlineExecute},
        {"actClearAllSnapshot", 0, "Snapshot", QT_TRANSLATE_NOOP("TfrmMain", "Clear All Snapshot"),       -1, "",                                                                                                false, TCommand::ClearAllSnapshots},
        {"actAutoShowSnapList", 0, "",         QT_TRANSLATE_NOOP("TfrmMain", "Auto Show Snapshot List"),  -1, "",                                                                                                true,  &TfrmMain::actAutoShowSnapListExecute},
        {"actViewToolbar",      0, "Snapshot", QT_TRANSLATE_NOOP("TfrmMain", "&Toolbar"),                 -1, "",                                                                                                true,  &TfrmMain::actViewToolbarExecute},
        {"actViewStatusbar",    0, "Snapshot", QT_TRANSLATE_NOOP("TfrmMain", "&Statusbar"),               -1, "",                                                                                                true,  &TfrmMain::actViewStatusbarExecute},
        {"actTransparent",      0, "",         QT_TRANSLATE_NOOP("TfrmMain", "&Transparent"),             -1, "",                                                                                                false, &TfrmMain::actTransparentExecute},
        {"actRefreshFreq",      0, "",         QT_TRANSLATE_NOOP("TfrmMain", "&Refresh"),                 -1, "",                                                                                                false, &TfrmMain::actRefreshFreqExecute},
        {"actGlobalShortcuts",  0, "",         QT_TRANSLATE_NOOP("TfrmMain", "Global Shortcuts"),         -1, "",                                                                                                true,  &TfrmMain::actGlobalShortcutsExecute},
    };
    // clang-format on

    // clang-format off
    static const RadioMenu kRefresh{"Refresh1", QT_TRANSLATE_NOOP("TfrmMain", "&Refresh"), &TfrmMain::actRefreshFreqExecute, {
        {"mnuR1", 1, QT_TRANSLATE_NOOP3("TfrmMain", "Fastest", "refresh rate")},
        {"mnuR2", 3, QT_TRANSLATE_NOOP3("TfrmMain", "&Fast", "refresh rate")},
        {"mnuR3", 7, QT_TRANSLATE_NOOP3("TfrmMain", "&Normal", "refresh rate")},
        {"mnuR4", 15, QT_TRANSLATE_NOOP3("TfrmMain", "&Slow", "refresh rate")},
        {"mnuR5", 31, QT_TRANSLATE_NOOP3("TfrmMain", "Slowest", "refresh rate")},
    }};

    //: View > Transparent > 100% ... 10%: how opaque the windows are, %1 the number; 100% is
    //: fully opaque, the default, so the submenu's title says opacity. Write the number and the
    //: sign as the language does.
    static const char* const kPercent = QT_TRANSLATE_NOOP("TfrmMain", "%1%");
    static const RadioMenu kTransparent{"ransparent1", QT_TRANSLATE_NOOP("TfrmMain", "&Transparent"), &TfrmMain::actTransparentExecute, {
        {"mnu100", 100, {kPercent, ""}},
        {"mnu90", 90, {kPercent, ""}},
        {"mnu80", 80, {kPercent, ""}},
        {"mnu70", 70, {kPercent, ""}},
        {"mnu60", 60, {kPercent, ""}},
        {"mnu50", 50, {kPercent, ""}},
        {"mnu40", 40, {kPercent, ""}},
        {"mnu30", 30, {kPercent, ""}},
        {"mnu20", 20, {kPercent, ""}},
        {"mnu10", 10, {kPercent, ""}},
    }, true};

    static const RadioMenu kThreadPriority{"hreadPriority1", QT_TRANSLATE_NOOP("TfrmMain", "&Thread Priority"), &TfrmMain::mnuT2Click, {
        {"mnuT6", 6, QT_TRANSLATE_NOOP3("TfrmMain", "Time Critical", "thread priority")},
        {"mnuT0", 0, QT_TRANSLATE_NOOP3("TfrmMain", "H&ighest", "thread priority")},
        {"mnuT1", 1, QT_TRANSLATE_NOOP3("TfrmMain", "&Higher", "thread priority")},
        {"mnuT2", 2, QT_TRANSLATE_NOOP3("TfrmMain", "&Normal", "thread priority")},
        {"mnuT3", 3, QT_TRANSLATE_NOOP3("TfrmMain", "&Lower", "thread priority")},
        {"mnuT4", 4, QT_TRANSLATE_NOOP3("TfrmMain", "L&owest", "thread priority")},
        {"mnuT5", 5, QT_TRANSLATE_NOOP3("TfrmMain", "&Idle", "thread priority")},
    }};
    // clang-format on

    auto radioMenuNamed = [](const QString& name) -> const RadioMenu* {
        for (const RadioMenu* radio : {&kRefresh, &kTransparent, &kThreadPriority}) {
            if (name == QLatin1String(radio->name)) {
                return radio;
            }
        }
        return nullptr;
    };

    // The command of each action that runs one, for the menu items linked to it.
    QHash<QAction*, TCommand> commandOf;
    auto addAction = [this, &commandOf](const ActionRow& row, const QString& name, int tag,
                                        const QString& caption) {
        QAction* action = AddAction(name);
        SetTag(action, tag);
        action->setProperty("Category", QString::fromUtf8(row.category));
        action->setText(caption);
        if (row.image >= 0) {
            action->setIcon(CommandIcon(row.image));
        }
        ApplyHint(action, tr(row.hint));
        action->setCheckable(row.autoCheck);
        action->setChecked(row.autoCheck);
        if (const auto* command = std::get_if<TCommand>(&row.runs)) {
            commandOf.insert(action, *command);
            commandActions_.emplace_back(action, *command);
            connect(action, &QAction::triggered, this,
                    [this, action, command = *command] { RunCommand(command, action); });
        } else {
            connect(action, &QAction::triggered, this,
                    [this, action, handler = std::get<Handler>(row.runs)] {
                        (this->*handler)(action);
                    });
        }
    };
    for (const ActionRow& row : kPerWatchActions) {
        for (int n = 1; n <= kWatchCount; ++n) {
            const QString name = QString::fromUtf8(row.name).arg(n);
            addAction(row, name, n, tr(row.caption).arg(n));
        }
    }
    for (const ActionRow& row : kActions) {
        addAction(row, QString::fromUtf8(row.name), row.tag, tr(row.caption));
    }

    std::vector<ItemRow> startItems;
    std::vector<ItemRow> snapItems;
    for (int n = 1; n <= kWatchCount; ++n) {
        startItems.push_back(
            {QString("Watch%1%2").arg(n).arg(1), QString("actStartWatch%1").arg(n)});
        snapItems.push_back({QString("Watch%1%2").arg(n).arg(2), QString("actSnapshot%1").arg(n)});
    }
    // clang-format off
    startItems.insert(startItems.end(), {
        {"N1",                "-"},
        {"StartAll1",         "actStartAll"},
        {"PauseAll1",         "actPauseAll"},
        {"StopAll1",          "actStopAll"},
        {"N5",                "-"},
        {"Exit1",             "actExit"},
    });
    snapItems.insert(snapItems.end(), {
        {"N2",                "-"},
        {"WatchAll1",         "actSnapshotAll"},
        {"N4",                "-"},
        {"SnapshotList1",     "actViewSnapshot"},
        {"ClearAllSnapshot1", "actClearAllSnapshot"},
    });
    // clang-format on
    const std::vector<MenuRow> menus = {
        {"Watch1", tr("&Start/Pause"), startItems},
        {"Snapshot1", tr("S&napshot"), snapItems},
        {"View1",
         tr("&View"),
         {{"oolbar1", "actViewToolbar"},
          {"Statusbar1", "actViewStatusbar"},
          {"N7", "-"},
          {"Refresh1", ""},
          {"ransparent1", ""}}},
        {"Option1",
         tr("&Option"),
         {{"hreadPriority1", ""},
          {"N6", "-"},
          {"AutoShowSnapshotList1", "actAutoShowSnapList"},
          {"GlobalShortcuts1", "actGlobalShortcuts"}}},
        {"Help1",
         tr("&Help"),
         {{"HelpOnline1", "actHelpOnline"},
          {"VisitHomeofStopWatch1", "actWebsite"},
          {"N3", "-"},
          {"About1", "actAbout"}}},
    };

    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    setMenuBar(bar);

    // Every item of the menu bar, separators and submenus included, belongs to the
    // window under its name, so that FindMenuItem finds it.
    auto ownMenuItem = [this](QAction* item, const QString& name) {
        item->setObjectName(name);
        item->setParent(this);
    };

    auto addRadioMenu = [this, &ownMenuItem](QMenu* parent, const RadioMenu& radio) {
        QMenu* submenu = parent->addMenu(tr(radio.caption));
        ownMenuItem(submenu->menuAction(), QString::fromUtf8(radio.name));
        auto* group = new QActionGroup(submenu);
        group->setExclusive(true);
        for (const RadioRow& row : radio.items) {
            QString caption = tr(row.caption.source, row.caption.disambiguation);
            if (radio.captionTakesTag) {
                caption = caption.arg(row.tag);
            }
            QAction* item = submenu->addAction(caption);
            ownMenuItem(item, QString::fromUtf8(row.name));
            SetTag(item, row.tag);
            item->setCheckable(true);
            group->addAction(item);
            const Handler handler = radio.handler;
            connect(item, &QAction::triggered, this,
                    [this, item, handler] { (this->*handler)(item); });
        }
    };

    for (const MenuRow& menuRow : menus) {
        QMenu* menu = bar->addMenu(menuRow.caption);
        menu->setObjectName(menuRow.name + "Menu");
        ownMenuItem(menu->menuAction(), menuRow.name);
        for (const ItemRow& row : menuRow.items) {
            const QString& itemName = row.name;
            if (row.action == "-") {
                ownMenuItem(menu->addSeparator(), itemName);
                continue;
            }
            if (const RadioMenu* radio = radioMenuNamed(itemName)) {
                addRadioMenu(menu, *radio);
                continue;
            }
            QAction* action = FindAction(row.action);
            auto* item = new QAction(action->icon(), action->text(), this);
            item->setObjectName(itemName);
            item->setToolTip(action->toolTip());
            item->setStatusTip(action->statusTip());
            action->setProperty("MenuPath", PlainCaption(menuRow.caption) +
                                                QStringLiteral(" \u25B8 ") +
                                                PlainCaption(action->text()));
            // The key lives on the item that shows it, so that one key never has two owners.
            if (const auto command = commandOf.find(action); command != commandOf.end()) {
                item->setShortcut(
                    WindowKey(CommandKey(CommandRow(*command), TagOf(action).value_or(0))));
            }
            // From every window of the program, as the main window's shortcuts work from
            // the viewer and the About box on the original platform; blocked only while a
            // modal box (the quit question) is open.
            item->setShortcutContext(Qt::ApplicationShortcut);
            item->setCheckable(action->isCheckable());
            item->setChecked(action->isChecked());
            // Choosing the item executes its action, with the action as sender; the item
            // follows the action's state, as a linked item does.
            connect(item, &QAction::triggered, action, [action] { action->trigger(); });
            connect(action, &QAction::toggled, item, &QAction::setChecked);
            connect(action, &QAction::enabledChanged, item, &QAction::setEnabled);
            menu->addAction(item);
        }
    }
}
