#pragma once

#include <QDBusVirtualObject>
#include <QString>

class IWatchHost;
class QDBusConnection;
class QDBusMessage;
class WatchEngine;

// The program on the session bus: every command of the command table, run on the
// engine as the user's menus and buttons run it, and the watches' state read back. The
// interface is described by the introspection file installed with the program.
class ScriptingService final : public QDBusVirtualObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScriptingService)

public:
    ScriptingService(WatchEngine& engine, IWatchHost& host);
    ~ScriptingService() override;

    // Puts the object and the service name on the session bus. Gives an empty text, or
    // why not: no session bus, or another program holds the name.
    QString Publish();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

signals:
    // A method call came for the object, whether or not it was run.
    void MethodCallArrived();

private:
    WatchEngine& engine_;
    IWatchHost& host_;
    bool published_ = false;
};
