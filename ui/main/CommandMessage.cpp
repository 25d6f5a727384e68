// The command message: other programs drive the watches by code; a code runs its
// command by clicking the command's menu item, as the user would.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "engine/CommandTable.h"
#include "ui/main/ufrmMain.h"

QAction* TfrmMain::FindMenuItem(const QString& name) const {
    QAction* item = findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    if (item == nullptr) {
        return nullptr;
    }
    // alMain's actions sit on toolbar buttons; only a menu item is shown by a menu
    // (or, for the top-level menus, by the menu bar).
    for (const QObject* shownBy : item->associatedObjects()) {
        if (qobject_cast<const QMenu*>(shownBy) != nullptr ||
            qobject_cast<const QMenuBar*>(shownBy) != nullptr) {
            return item;
        }
    }
    return nullptr;
}

void TfrmMain::ClickMenuItem(const QString& name) const {
    if (QAction* item = FindMenuItem(name)) {
        item->trigger();
    }
}

void TfrmMain::RunCommandCall(const TCommandRow& row, int watch) {
    ClickMenuItem(QString::fromStdString(MenuItemName(row, watch)));
}

void TfrmMain::WMCommandMessage(std::int32_t code) {
    if (const auto call = CommandOfCode(code)) {
        RunCommandCall(*call->row, call->watch);
    }
}
