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

    // Puts the object on the session bus and asks for the service name. Another Stopwatch
    // that holds the name keeps it; this one waits in the bus's queue and takes the name as
    // soon as that one quits. Gives an empty text, or why scripts cannot reach it over the
    // bus at all.
    QString Publish();
    // Whether scripts that call the service name reach this program; false while it waits.
    bool HoldsName() const { return holdsName_; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

signals:
    // A method call came for the object, whether or not it was run.
    void MethodCallArrived();
    // The name has come to this program after it waited for it.
    void NameTaken();

private:
    void TakeName();

    WatchEngine& engine_;
    IWatchHost& host_;
    bool published_ = false;
    bool holdsName_ = false;
};
