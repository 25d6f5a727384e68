// The command message: other programs drive the watches by clicking menu items by name.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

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

void TfrmMain::WMCommandMessage(std::int32_t code) {
    if (code >= 0 && code <= 9) {
        // Snapshots: 0 all watches, n watch n (Watch12 … Watch82).
        ClickMenuItem(code == 0 ? QString("WatchAll1") : QString("Watch%1%2").arg(code).arg(2));
    }
    if (code >= 100 && code <= 199) {
        const int k = code - 100;
        if (k == 10) {
            ClickMenuItem("StartAll1");
        } else if (k == 11) {
            ClickMenuItem("PauseAll1");
        } else if (k == 12) {
            ClickMenuItem("StopAll1");
        } else if (k != 0) {
            ClickMenuItem(QString("Watch%1%2").arg(k).arg(1));  // start or pause watch k
        }
    }
}
