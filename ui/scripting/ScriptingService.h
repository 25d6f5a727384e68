#pragma once

#include <QDBusVirtualObject>
#include <QString>
#include <QStringList>

#include "engine/IWatchObserver.h"

class ICommandRunner;
class QDBusConnection;
class QDBusMessage;
class TOptions;
class WatchEngine;

// The program on the session bus: every command of the command table, run through the
// command dispatcher as the user's menus and buttons run it, and the watches' state read
// back. The interface is described by the introspection file installed with the program.
class ScriptingService final : public QDBusVirtualObject, private IWatchObserver {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScriptingService)

public:
    ScriptingService(WatchEngine& engine, ICommandRunner& commands, const TOptions& options);
    ~ScriptingService() override;

    // Puts the object on the session bus and asks for the service name. Another Stopwatch
    // that holds the name keeps it; this one waits in the bus's queue and takes the name as
    // soon as that one quits. Gives an empty text, or why scripts cannot reach it over the
    // bus at all.
    QString Publish();
    // Whether scripts that call the service name reach this program; false while it waits.
    bool HoldsName() const { return holdsName_; }

    // Each method the service answers, as "Name(arguments)" in D-Bus signatures:
    // "Snapshot(i)", "StopAll()".
    static QStringList Methods();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

signals:
    // A method call came for the object, whether or not it was run.
    void MethodCallArrived();
    // The name has come to this program after it waited for it.
    void NameTaken();

private:
    void TakeName();
    void SnapshotLineAdded(int watch, std::string_view line) override;

    WatchEngine& engine_;
    ICommandRunner& commands_;
    const TOptions& options_;
    bool published_ = false;
    bool holdsName_ = false;
};
