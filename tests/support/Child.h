#pragma once

#include <QObject>
#include <QString>

// A window's component by its component name, as the program's own lookups find them.
template <class T>
T* Child(const QObject& window, const QString& name) {
    return window.findChild<T*>(name);
}
