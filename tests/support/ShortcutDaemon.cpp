/*
 * Reaches the daemon through blocking method calls on the session bus. A token is first resolved
 * to an object path by asking the listed components for their names in turn, and the shortcut
 * calls then go to that path. Nothing is cached, so each call by token looks its component up
 * afresh.
 */
#include "support/ShortcutDaemon.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QList>

namespace ShortcutDaemon {

namespace {

const QString kDaemon = QStringLiteral("org.kde.kglobalaccel");
const QString kComponent = QStringLiteral("org.kde.kglobalaccel.Component");

QDBusMessage CallComponent(const QString& token, const QString& method,
                           const QVariantList& arguments = {}) {
    const QString path = ComponentOf(token).path;
    // The empty message returned here has the type InvalidMessage, so Invoke and Active both
    // answer false for an unknown token.
    if (path.isEmpty()) {
        return {};
    }
    return Call(path, kComponent, method, arguments);
}

}  // namespace

QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(kDaemon, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

Component ComponentOf(const QString& token) {
    const QDBusReply<QList<QDBusObjectPath>> all =
        Call(QStringLiteral("/kglobalaccel"), QStringLiteral("org.kde.KGlobalAccel"),
             QStringLiteral("allComponents"));
    // A failed listing yields an empty list, which ends in the empty Component below.
    for (const QDBusObjectPath& path : all.value()) {
        const QDBusReply<QDBusVariant> name =
            Call(path.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("Get"), {kComponent, QStringLiteral("uniqueName")});
        // A failed property read gives an empty name, which no non-empty token matches, so the
        // search goes on.
        if (name.value().variant().toString().endsWith(token)) {
            return {path.path(), name.value().variant().toString()};
        }
    }
    return {};
}

bool Invoke(const QString& token, const QString& id) {
    return CallComponent(token, QStringLiteral("invokeShortcut"), {id}).type() ==
           QDBusMessage::ReplyMessage;
}

bool Active(const QString& token) {
    const QDBusMessage reply = CallComponent(token, QStringLiteral("isActive"));
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

}  // namespace ShortcutDaemon
