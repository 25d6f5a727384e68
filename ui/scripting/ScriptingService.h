#pragma once

#include <QDBusVirtualObject>
#include <QString>

class QDBusConnection;
class QDBusMessage;
class TfrmMain;
class TfrmSnapshot;

// The program on the session bus: every command of the command table, run by the same
// menu items and handlers as the user's, and the watches' state read back. The
// interface is described by the introspection file installed with the program.
class ScriptingService final : public QDBusVirtualObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScriptingService)

public:
    ScriptingService(TfrmMain& main, TfrmSnapshot& viewer);
    ~ScriptingService() override;

    // Puts the object and the service name on the session bus. Gives an empty text, or
    // why not: no session bus, or another program holds the name.
    QString Publish();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    TfrmMain& main_;
    TfrmSnapshot& viewer_;
    bool published_ = false;
};
