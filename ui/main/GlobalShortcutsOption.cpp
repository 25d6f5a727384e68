// Option ▸ Global Shortcuts: the main window's keys with Ctrl+Shift added, from every
// program on the desktop.
#include <QAction>
#include <QStringList>

#include "engine/GlobalShortcuts.h"
#include "platform/GlobalKey.h"
#include "platform/window/GlobalKeys.h"
#include "ui/main/ufrmMain.h"

void TfrmMain::actGlobalShortcutsExecute(QObject*) {
    if (!FindAction("actGlobalShortcuts")->isChecked()) {
        globalKeys_.reset();
        return;
    }
    if (globalKeys_) {
        return;
    }
    std::vector<TGlobalKey> keys;
    for (const TGlobalShortcut& shortcut : GlobalShortcutTable()) {
        keys.push_back(shortcut.key);
    }
    // The command runs as the key event arrives: its time is the key's.
    globalKeys_ = std::make_unique<GlobalKeys>(winId(), keys, [this](std::size_t index) {
        const TGlobalShortcut& shortcut = GlobalShortcutTable()[index];
        RunCommandCall(CommandRow(shortcut.command), shortcut.watch);
    });

    QStringList said;
    if (!globalKeys_->Held().empty()) {
        QStringList names;
        for (const TGlobalKey& key : globalKeys_->Held()) {
            names << QString::fromStdString(GlobalKeyName(key));
        }
        said << tr("In use elsewhere: %1").arg(names.join(", "));
    }
    // The guide shows how to bind the desktop's own shortcuts to stopwatch-send instead.
    if (WaylandSession()) {
        said << tr("Wayland: keys only from X11 apps");
    }
    // Said where hints are said, and kept there like one until the next hint; short, as
    // status panel 0 is 220 pixels wide.
    if (!said.isEmpty()) {
        DisplayHint("|" + said.join("; "));
    }
}

void TfrmMain::TurnOnGlobalShortcuts() {
    QAction* option = FindAction("actGlobalShortcuts");
    if (!option->isChecked()) {
        option->trigger();
    }
}
