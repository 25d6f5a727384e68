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
        said << "Held by another program: " + names.join(", ") +
                    "; the other global shortcuts work.";
    }
    if (WaylandSession()) {
        said << "On a Wayland desktop the global shortcuts work only while an X11 program has "
                "the keyboard; the guide shows how to bind the desktop's own shortcuts to "
                "stopwatch-send.";
    }
    // Said where hints are said, and kept there like one until the next hint.
    if (!said.isEmpty()) {
        DisplayHint("|" + said.join(' '));
    }
}

void TfrmMain::TurnOnGlobalShortcuts() {
    QAction* option = FindAction("actGlobalShortcuts");
    if (!option->isChecked()) {
        option->trigger();
    }
}
