#include "ui/scripting/ScriptingService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QStringList>
#include <QVariantList>
#include <string_view>

#include "engine/WatchEngine.h"
#include "platform/ScriptingBus.h"
#include "snapshot/SnapshotLine.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/GlyphButton.h"
#include "ui/main/ufrmMain.h"
#include "ui/snapshot/ufrmSnapshot.h"

namespace {

struct Windows {
    TfrmMain& main;
    TfrmSnapshot& viewer;
};

// A command runs exactly as choosing its menu item does.
QVariantList Click(const Windows& w, const QString& menuItem) {
    w.main.ClickMenuItem(menuItem);
    return {};
}

// Watch11 … Watch81 start or pause, Watch12 … Watch82 take a snapshot.
QString StartPauseItem(int watch) {
    return "Watch" + QString::number(watch) + "1";
}
QString SnapshotItem(int watch) {
    return "Watch" + QString::number(watch) + "2";
}

bool Running(const Windows& w, int watch) {
    return w.main.Engine().Watch(watch).Running;
}

QVariantList Stop(const Windows& w, int watch) {
    // The panel's stop button is the only control that stops one watch; it is enabled
    // only while the watch runs, so its handler is called directly, as the button's
    // click would, also for a paused watch.
    TfraClock* panel = w.main.FindPanel(QString("pnlWatch%1").arg(watch));
    w.main.btnStopClick(panel->btnStop());
    return {};
}

QVariantList Elapsed(const Windows& w, int watch) {
    const WatchEngine& engine = w.main.Engine();
    const std::int64_t counts = engine.ElapsedCountNow(watch);
    return {QVariant::fromValue<qlonglong>(counts), ElapsedSeconds(counts, engine.PerfFrequency),
            QVariant::fromValue<qlonglong>(engine.PerfFrequency)};
}

QVariantList Lines(const Windows& w, int watch) {
    QStringList lines;
    for (const std::string_view line : w.main.Engine().Snapshots(watch)) {
        lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    }
    return {lines};
}

struct Method {
    const char* name;
    bool takesWatch;
    QVariantList (*run)(const Windows& w, int watch);
};

// clang-format off
const Method kMethods[] = {
    {"Start",             true,  [](const Windows& w, int n) { return Running(w, n) ? QVariantList{} : Click(w, StartPauseItem(n)); }},
    {"Pause",             true,  [](const Windows& w, int n) { return Running(w, n) ? Click(w, StartPauseItem(n)) : QVariantList{}; }},
    {"Toggle",            true,  [](const Windows& w, int n) { return Click(w, StartPauseItem(n)); }},
    {"Stop",              true,  Stop},
    {"StartAll",          false, [](const Windows& w, int) { return Click(w, "StartAll1"); }},
    {"PauseAll",          false, [](const Windows& w, int) { return Click(w, "PauseAll1"); }},
    {"StopAll",           false, [](const Windows& w, int) { return Click(w, "StopAll1"); }},
    {"Snapshot",          true,  [](const Windows& w, int n) { return Click(w, SnapshotItem(n)); }},
    {"SnapshotAll",       false, [](const Windows& w, int) { return Click(w, "WatchAll1"); }},
    {"ShowSnapshotList",  false, [](const Windows& w, int) { return Click(w, "SnapshotList1"); }},
    {"ClearSnapshots",    true,  [](const Windows& w, int n) { w.viewer.ClearSnapshots(n); return QVariantList{}; }},
    {"ClearAllSnapshots", false, [](const Windows& w, int) { return Click(w, "ClearAllSnapshot1"); }},
    {"IsRunning",         true,  [](const Windows& w, int n) { return QVariantList{Running(w, n)}; }},
    {"IsShown",           true,  [](const Windows& w, int n) { return QVariantList{w.main.IsPanelVisible(n)}; }},
    {"GetElapsed",        true,  Elapsed},
    {"GetSnapshotLines",  true,  Lines},
};
// clang-format on

const Method* MethodNamed(const QString& name) {
    for (const Method& method : kMethods) {
        if (name == QLatin1String(method.name)) {
            return &method;
        }
    }
    return nullptr;
}

// Why the call's arguments are wrong, or an empty text.
QString BadArguments(const Method& method, const QDBusMessage& message) {
    const QString expected = method.takesWatch ? "i" : "";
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

ScriptingService::ScriptingService(TfrmMain& main, TfrmSnapshot& viewer)
    : main_(main), viewer_(viewer) {}

ScriptingService::~ScriptingService() {
    if (!published_) {
        return;
    }
    main_.Engine().SetSnapshotLineListener(nullptr);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(ScriptingBus::kServiceName);
    bus.unregisterObject(ScriptingBus::kObjectPath);
}

QString ScriptingService::Publish() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return "no session bus: " + bus.lastError().message();
    }
    if (!bus.registerVirtualObject(ScriptingBus::kObjectPath, this)) {
        return QString("cannot put an object at %1 on the session bus")
            .arg(ScriptingBus::kObjectPath);
    }
    if (!bus.registerService(ScriptingBus::kServiceName)) {
        bus.unregisterObject(ScriptingBus::kObjectPath);
        return QString("the name %1 is taken on the session bus (another Stopwatch runs)")
            .arg(ScriptingBus::kServiceName);
    }
    published_ = true;
    main_.Engine().SetSnapshotLineListener([bus](int watch, std::string_view line) {
        QDBusMessage signal = QDBusMessage::createSignal(
            ScriptingBus::kObjectPath, ScriptingBus::kInterface, "SnapshotLineAdded");
        signal << watch << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        bus.send(signal);
    });
    return {};
}

QString ScriptingService::introspect(const QString&) const {
    // The installed description, without its outer node: Qt adds the node itself.
    QFile file(QString(":/scripting/%1.xml").arg(ScriptingBus::kInterface));
    file.open(QIODevice::ReadOnly);
    const QString xml = QString::fromUtf8(file.readAll());
    const qsizetype begin = xml.indexOf("<interface");
    const QString end = "</interface>";
    return xml.mid(begin, xml.lastIndexOf(end) + end.size() - begin);
}

bool ScriptingService::handleMessage(const QDBusMessage& message,
                                     const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage) {
        return false;
    }
    const bool named = message.interface() == ScriptingBus::kInterface;
    const Method* method =
        named || message.interface().isEmpty() ? MethodNamed(message.member()) : nullptr;
    if (method == nullptr) {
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
    const int watch = method->takesWatch ? message.arguments().at(0).toInt() : 0;
    const QVariantList out = method->run(Windows{main_, viewer_}, watch);
    if (message.isReplyRequired()) {
        connection.send(message.createReply(out));
    }
    return true;
}
