#pragma once

#include <QDBusMessage>
#include <QString>
#include <QVariantList>

// KDE's shortcut daemon (kglobalaccel5) on the session bus, as the compositor and the
// desktop's settings reach it: each portal session is a "component" of it, named by the
// program's application id (none for a program started from a terminal) and the session's
// token.
namespace ShortcutDaemon {

QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {});

struct Component {
    QString path;
    QString name;
};
// The component whose name ends with `token`; empty when the daemon has none.
Component ComponentOf(const QString& token);

// A press of the session's shortcut `id`, as the compositor passes one on.
bool Invoke(const QString& token, const QString& id);

// Whether the daemon holds a key for the session now.
bool Active(const QString& token);

}  // namespace ShortcutDaemon
