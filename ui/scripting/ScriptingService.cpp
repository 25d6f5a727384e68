/*
 * Answers D-Bus method calls about the watches and sends a signal for each new snapshot line.
 * Publish puts the object on the session bus first and then asks for the service name; if another
 * program holds it, the request waits in the bus's queue. The service observes the engine only
 * once it has the name, so a waiting program sends no signals. A call enters at handleMessage,
 * which finds the method, checks its arguments and runs it on a Model. Commands come from the
 * command table, reads from kReadMethods.
 */
#include "ui/scripting/ScriptingService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/CommandTable.h"
#include "engine/ICommandRunner.h"
#include "engine/Options.h"
#include "engine/WatchEngine.h"
#include "platform/ScriptingBus.h"
#include "snapshot/SnapshotLine.h"

namespace {

// Borrowed references for one call; handleMessage builds the Model as a temporary, so a method
// must not keep it.
struct Model {
    WatchEngine& engine;
    ICommandRunner& commands;
    const TOptions& options;
};

std::optional<QVariantList> Elapsed(const Model& m, int watch) {
    const WatchEngine& engine = m.engine;
    // One reading serves both values, so the count and the seconds in the reply describe the same
    // moment.
    const std::int64_t counts = engine.ElapsedCountNow(watch);
    return QVariantList{QVariant::fromValue<qlonglong>(counts),
                        ElapsedSeconds(counts, engine.PerfFrequency),
                        QVariant::fromValue<qlonglong>(engine.PerfFrequency)};
}

std::optional<QVariantList> Lines(const Model& m, int watch) {
    QStringList lines;
    for (const std::string_view line : m.engine.Snapshots(watch)) {
        lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    }
    // The whole list is a single reply argument, an array of strings, so a watch without snapshots
    // still yields one argument, an empty array.
    return QVariantList{lines};
}

// A bus method: a command of the command table, or one that reads state back.
struct Method {
    QString name;
    bool takesWatch;
    // The reply's arguments, or none when the call could not run.
    std::function<std::optional<QVariantList>(const Model& m, int watch)> run;
};

// clang-format off
const Method kReadMethods[] = {
    {"IsRunning",        true, [](const Model& m, int n) -> std::optional<QVariantList> { return QVariantList{m.engine.Watch(n).Running}; }},
    {"IsShown",          true, [](const Model& m, int n) -> std::optional<QVariantList> { return QVariantList{m.options.WatchShown(n)}; }},
    {"GetElapsed",       true, Elapsed},
    {"GetSnapshotLines", true, Lines},
};
// clang-format on

std::optional<Method> MethodNamed(const QString& name) {
    const QByteArray bytes = name.toUtf8();
    // The command table is searched first, so a command would hide a read method of the same name.
    if (const TCommandRow* row =
            CommandOfBusMethod({bytes.constData(), static_cast<std::size_t>(bytes.size())})) {
        const TCommand command = row->command;
        return Method{name, row->takesWatch,
                      [command](const Model& m, int n) -> std::optional<QVariantList> {
                          if (!m.commands.Run(command, n)) {
                              return std::nullopt;
                          }
                          // An empty list still counts as success: the command ran and has nothing
                          // to return.
                          return QVariantList{};
                      }};
    }
    for (const Method& method : kReadMethods) {
        if (name == method.name) {
            return method;
        }
    }
    return std::nullopt;
}

// Why the call's arguments are wrong, or an empty text.
QString BadArguments(const Method& method, const QDBusMessage& message) {
    const QString expected = method.takesWatch ? "i" : "";
    // The signature is compared first, which guarantees that argument 0 exists and is an integer
    // before it is read below.
    if (message.signature() != expected) {
        return QString("%1 takes %2, not the signature '%3'")
            .arg(method.name, method.takesWatch ? "a watch number (signature 'i')" : "no arguments",
                 message.signature());
    }
    if (method.takesWatch) {
        const int watch = message.arguments().at(0).toInt();
        if (watch < 1 || watch > kWatchCount) {
            return QString("no watch %1: watches are numbered 1 to %2").arg(watch).arg(kWatchCount);
        }
    }
    return {};
}

}  // namespace

ScriptingService::ScriptingService(WatchEngine& engine, ICommandRunner& commands,
                                   const TOptions& options)
    : engine_(engine), commands_(commands), options_(options) {}

QStringList ScriptingService::Methods() {
    QStringList methods;
    for (const TCommandRow& row : CommandRows()) {
        const QString name =
            QString::fromUtf8(row.busMethod.data(), static_cast<qsizetype>(row.busMethod.size()));
        methods << QString("%1(%2)").arg(name, row.takesWatch ? "i" : "");
    }
    for (const Method& method : kReadMethods) {
        methods << QString("%1(%2)").arg(method.name, method.takesWatch ? "i" : "");
    }
    return methods;
}

ScriptingService::~ScriptingService() {
    // There is nothing to undo if Publish failed or was not called: published_ is set only once
    // the name is held or queued for.
    if (!published_) {
        return;
    }
    engine_.RemoveObserver(this);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(ScriptingBus::kServiceName);
    bus.unregisterObject(ScriptingBus::kObjectPath);
}

// Returns an empty text on success, which includes waiting in the queue; holdsName_ tells the two
// apart.
QString ScriptingService::Publish() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return "no session bus: " + bus.lastError().message();
    }
    if (!bus.registerVirtualObject(ScriptingBus::kObjectPath, this)) {
        return QString("cannot put an object at %1 on the session bus")
            .arg(ScriptingBus::kObjectPath);
    }
    // The bus tells the queue's next program that the name is its own (NameAcquired) the
    // moment the holder lets it go or its connection ends.
    QDBusConnectionInterface* names = bus.interface();
    // Connected before the name is asked for, so a handover cannot slip by unheard. The holdsName_
    // test keeps a name that was granted at once from adding the observer a second time.
    connect(names, &QDBusConnectionInterface::serviceRegistered, this, [this](const QString& name) {
        if (name == ScriptingBus::kServiceName && published_ && !holdsName_) {
            TakeName();
            emit NameTaken();
        }
    });
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        names->registerService(ScriptingBus::kServiceName, QDBusConnectionInterface::QueueService,
                               QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() == QDBusConnectionInterface::ServiceNotRegistered) {
        // Both earlier steps are undone, so a failed request leaves neither the connection nor the
        // object behind.
        names->disconnect(this);
        bus.unregisterObject(ScriptingBus::kObjectPath);
        return QString("cannot ask for the name %1 on the session bus: %2")
            .arg(ScriptingBus::kServiceName, reply.error().message());
    }
    published_ = true;
    if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        TakeName();
    }
    return {};
}

void ScriptingService::TakeName() {
    holdsName_ = true;
    engine_.AddObserver(this);
}

void ScriptingService::SnapshotLineAdded(int watch, std::string_view line) {
    QDBusMessage signal = QDBusMessage::createSignal(ScriptingBus::kObjectPath,
                                                     ScriptingBus::kInterface, "SnapshotLineAdded");
    signal << watch << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    QDBusConnection::sessionBus().send(signal);
}

QString ScriptingService::introspect(const QString&) const {
    // The installed description, without its outer node: Qt adds the node itself.
    QFile file(QString(":/scripting/%1.xml").arg(ScriptingBus::kInterface));
    file.open(QIODevice::ReadOnly);
    const QString xml = QString::fromUtf8(file.readAll());
    const qsizetype begin = xml.indexOf("<interface");
    const QString end = "</interface>";
    // With the opening tag at 40 and the last closing tag at 500, this takes 500 + 12 - 40 = 472
    // characters, the closing tag included.
    return xml.mid(begin, xml.lastIndexOf(end) + end.size() - begin);
}

// Returning true means the call has been dealt with, by a reply or an error; false leaves it to
// Qt.
bool ScriptingService::handleMessage(const QDBusMessage& message,
                                     const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage) {
        return false;
    }
    // Emitted before the method and its arguments are checked, so calls that end in an error are
    // announced too.
    emit MethodCallArrived();
    const bool named = message.interface() == ScriptingBus::kInterface;
    // D-Bus lets a caller leave the interface out; such a call is tried by its member name alone.
    // A call for another interface is not looked up, even if its member name matches.
    const std::optional<Method> method =
        named || message.interface().isEmpty() ? MethodNamed(message.member()) : std::nullopt;
    if (!method) {
        // The standard interfaces (introspection, peer) are Qt's to answer.
        if (!named) {
            return false;
        }
        connection.send(message.createErrorReply(
            QDBusError::UnknownMethod,
            QString("%1 has no method %2").arg(ScriptingBus::kInterface, message.member())));
        return true;
    }
    const QString bad = BadArguments(*method, message);
    if (!bad.isEmpty()) {
        connection.send(message.createErrorReply(QDBusError::InvalidArgs, bad));
        return true;
    }
    // BadArguments has already limited the number to 1 to kWatchCount; 0 stands for a method that
    // takes no watch.
    const int watch = method->takesWatch ? message.arguments().at(0).toInt() : 0;
    const std::optional<QVariantList> out = method->run(Model{engine_, commands_, options_}, watch);
    if (!out) {
        // Nothing runs once the user has confirmed quitting; the script is told so.
        connection.send(message.createErrorReply(
            QDBusError::Failed,
            QString("%1 did not run: Stopwatch is quitting").arg(method->name)));
        return true;
    }
    // A caller that wants no reply still had its method run; only the answer is left out.
    if (message.isReplyRequired()) {
        connection.send(message.createReply(*out));
    }
    return true;
}
