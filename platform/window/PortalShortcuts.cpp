#include "platform/window/PortalShortcuts.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QHash>
#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPair>
#include <QVariantMap>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kSessionInterface = QStringLiteral("org.freedesktop.portal.Session");

// The portal's a(sa{sv}): each shortcut's id with its description and trigger.
using ShortcutList = QList<QPair<QString, QVariantMap>>;

ShortcutList ToList(const std::vector<TPortalShortcut>& shortcuts) {
    ShortcutList list;
    for (const TPortalShortcut& s : shortcuts) {
        QVariantMap properties{{QStringLiteral("description"), s.description}};
        if (!s.preferredTrigger.isEmpty()) {
            properties.insert(QStringLiteral("preferred_trigger"), s.preferredTrigger);
        }
        list.append({s.id, properties});
    }
    return list;
}

// The shortcuts of a response, by id, with the trigger the desktop describes. An answer of
// another type yields none rather than a misread.
QHash<QString, QString> TriggersOf(const QVariant& shortcuts) {
    QHash<QString, QString> triggers;
    if (!shortcuts.canConvert<QDBusArgument>()) {
        return triggers;
    }
    const auto argument = shortcuts.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a(sa{sv})")) {
        return triggers;
    }
    argument.beginArray();
    while (!argument.atEnd()) {
        QString id;
        QVariantMap properties;
        argument.beginStructure();
        argument >> id >> properties;
        argument.endStructure();
        triggers.insert(id, properties.value(QStringLiteral("trigger_description")).toString());
    }
    argument.endArray();
    return triggers;
}

// A trigger of the portal's format ("CTRL+SHIFT+F1") as a key sequence; empty when a part is
// not one this side knows.
QKeySequence SequenceOf(const QString& trigger) {
    static const QHash<QString, Qt::KeyboardModifier> modifiers{
        {QStringLiteral("CTRL"), Qt::ControlModifier},
        {QStringLiteral("SHIFT"), Qt::ShiftModifier},
        {QStringLiteral("ALT"), Qt::AltModifier},
        {QStringLiteral("LOGO"), Qt::MetaModifier}};
    const QStringList parts = trigger.split(QLatin1Char('+'));
    Qt::KeyboardModifiers combination;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const auto modifier = modifiers.constFind(parts[i].toUpper());
        if (modifier == modifiers.constEnd()) {
            return {};
        }
        combination |= *modifier;
    }
    const QKeySequence key = QKeySequence::fromString(parts.last(), QKeySequence::PortableText);
    if (key.count() != 1 || key[0].keyboardModifiers() != Qt::NoModifier) {
        return {};
    }
    return QKeySequence(QKeyCombination(combination, key[0].key()));
}

// Whether the desktop's words for a shortcut's triggers ("Ctrl+Shift+F1", several joined by
// commas) name `preferred`. They are meant for the user, so both of Qt's wordings are tried.
bool Names(const QString& description, const QKeySequence& preferred) {
    if (preferred.isEmpty()) {
        return false;
    }
    for (const QString& part : description.split(QLatin1Char(','))) {
        const QString words = part.trimmed();
        if (QKeySequence::fromString(words, QKeySequence::NativeText) == preferred ||
            QKeySequence::fromString(words, QKeySequence::PortableText) == preferred) {
            return true;
        }
    }
    return false;
}

// The parent window as the portal names it: only an X11 window has a name that needs no
// handle exported through the compositor.
QString ParentWindow(WId window) {
    if (window == 0 || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return {};
    }
    return QStringLiteral("x11:") + QString::number(window, 16);
}

}  // namespace

// The session's side on the bus: the portal's signals come to its slots. It is a QObject of
// its own so that it can stay after its PortalShortcuts to close a session still being made.
class PortalLink final : public QObject {
    Q_OBJECT

public:
    PortalLink(const QDBusConnection& bus, WId window, const QString& token,
               std::vector<TPortalShortcut> shortcuts, PortalShortcuts::Handler handler,
               PortalShortcuts::BoundHandler bound)
        : bus_(bus),
          token_(token),
          parentWindow_(ParentWindow(window)),
          shortcuts_(std::move(shortcuts)),
          handler_(std::move(handler)),
          bound_(std::move(bound)) {}

    void Start() {
        // The list's elements are marshalled by their own registration.
        qDBusRegisterMetaType<QPair<QString, QVariantMap>>();
        qDBusRegisterMetaType<ShortcutList>();
        // QtDBus finds a slot's parameter types by name, which Qt knows once registered.
        qRegisterMetaType<QDBusObjectPath>();
        // Subscribed before the session exists: a backend may pass a press on at once.
        if (!bus_.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                          SLOT(OnActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)))) {
            StopLater(QStringLiteral("no session bus to hear the portal on"));
            return;
        }
        QVariantMap options{{QStringLiteral("session_handle_token"), token_}};
        // Not in the interface's documentation, but KDE Plasma 5.27 binds the shortcuts it
        // finds here and ignores those given to BindShortcuts; other desktops ignore it.
        options.insert(QStringLiteral("shortcuts"), QVariant::fromValue(ToList(shortcuts_)));
        Ask(QStringLiteral("CreateSession"), {}, options, SLOT(OnCreated(uint, QVariantMap)));
    }

    // Its PortalShortcuts is gone: nothing more reaches the handlers, the session is closed,
    // and this goes once nothing is pending.
    void Release() {
        released_ = true;
        if (QCoreApplication::instance() != nullptr) {
            // Gone at the latest with the application when no answer ever comes.
            setParent(QCoreApplication::instance());
        }
        if (!session_.isEmpty()) {
            CloseSession();
        }
        if (!creating_) {
            deleteLater();
        }
    }

private slots:
    void OnCreated(uint response, const QVariantMap& results) {
        EndRequest();
        creating_ = false;
        const QVariant handle = results.value(QStringLiteral("session_handle"));
        // Documented as an object path; xdg-desktop-portal 1.16 sends it as a string.
        session_ = handle.metaType() == QMetaType::fromType<QDBusObjectPath>()
                       ? handle.value<QDBusObjectPath>().path()
                       : handle.toString();
        if (released_) {
            if (response == 0 && !session_.isEmpty()) {
                CloseSession();
            }
            deleteLater();
            return;
        }
        if (response != 0 || session_.isEmpty()) {
            Fail(QStringLiteral("the portal made no session (response %1)").arg(response));
            return;
        }
        Ask(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(session_)),
             QVariant::fromValue(ToList(shortcuts_)), parentWindow_},
            {}, SLOT(OnBound(uint, QVariantMap)));
    }

    void OnBound(uint response, const QVariantMap& results) {
        EndRequest();
        if (released_) {
            return;
        }
        if (response != 0) {
            Fail(QStringLiteral("the portal bound no shortcut (response %1)").arg(response));
            return;
        }
        const QHash<QString, QString> triggers =
            TriggersOf(results.value(QStringLiteral("shortcuts")));
        PortalShortcuts::TReport report;
        for (const TPortalShortcut& s : shortcuts_) {
            const auto given = triggers.constFind(s.id);
            if (given == triggers.constEnd() || given->isEmpty()) {
                report.results.push_back({PortalShortcuts::Outcome::Refused, {}});
            } else if (Names(*given, SequenceOf(s.preferredTrigger))) {
                report.results.push_back({PortalShortcuts::Outcome::Bound, *given});
            } else {
                report.results.push_back({PortalShortcuts::Outcome::OtherTrigger, *given});
            }
        }
        bound_(report);
    }

    void OnActivated(const QDBusObjectPath& session, const QString& id, qulonglong,
                     const QVariantMap&) {
        if (released_ || session.path() != session_) {
            return;
        }
        for (std::size_t i = 0; i < shortcuts_.size(); ++i) {
            if (shortcuts_[i].id == id) {
                handler_(i);
                return;
            }
        }
    }

private:
    // Calls `method` of the portal with `arguments` and `options`; its Response goes to
    // `slot`. The Request's path follows from the sender and the handle token, so the signal
    // is subscribed to before the call, and no answer can come first.
    void Ask(const QString& method, QVariantList arguments, QVariantMap options, const char* slot) {
        static unsigned counter = 0;
        const QString handleToken = token_ + QStringLiteral("_%1").arg(++counter);
        options.insert(QStringLiteral("handle_token"), handleToken);
        arguments.append(options);
        QString sender = bus_.baseService().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        if (!Listen(kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + handleToken,
                    slot)) {
            StopLater(QStringLiteral("no session bus to hear the portal on"));
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
        call.setArguments(arguments);
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, slot] {
            watcher->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
            if (reply.isError()) {
                Stop(reply.error().message());
            } else if (reply.value().path() != request_ && !Listen(reply.value().path(), slot)) {
                // A portal older than the handle token names the Request otherwise.
                Stop(QStringLiteral("no session bus to hear the portal on"));
            }
        });
    }

    bool Listen(const QString& request, const char* slot) {
        EndRequest();
        request_ = request;
        slot_ = slot;
        return bus_.connect(kService, request_, kRequestInterface, QStringLiteral("Response"), this,
                            slot_);
    }

    // No binding comes: the handlers hear why, unless its PortalShortcuts is gone.
    void Stop(const QString& why) {
        EndRequest();
        creating_ = false;
        if (released_) {
            deleteLater();
        } else {
            Fail(why);
        }
    }

    // Stop() from the event loop, not from within the constructor of PortalShortcuts.
    void StopLater(const QString& why) {
        QMetaObject::invokeMethod(
            this, [this, why] { Stop(why); }, Qt::QueuedConnection);
    }

    void EndRequest() {
        if (!request_.isEmpty()) {
            bus_.disconnect(kService, request_, kRequestInterface, QStringLiteral("Response"), this,
                            slot_);
            request_.clear();
        }
    }

    void Fail(const QString& why) {
        if (!session_.isEmpty()) {
            CloseSession();
        }
        PortalShortcuts::TReport report;
        report.results.assign(shortcuts_.size(), {PortalShortcuts::Outcome::Refused, {}});
        report.failure = why;
        bound_(report);
    }

    void CloseSession() {
        bus_.send(QDBusMessage::createMethodCall(kService, session_, kSessionInterface,
                                                 QStringLiteral("Close")));
        session_.clear();
    }

    QDBusConnection bus_;
    QString token_;
    QString parentWindow_;
    std::vector<TPortalShortcut> shortcuts_;
    PortalShortcuts::Handler handler_;
    PortalShortcuts::BoundHandler bound_;
    QString session_;
    QString request_;
    const char* slot_ = nullptr;
    bool creating_ = true;
    bool released_ = false;
};

QString PortalTrigger(TGlobalKey key) {
    return QStringLiteral("CTRL+SHIFT+") +
           (key.kind == TGlobalKey::Kind::Function ? QStringLiteral("F") : QString()) +
           QString::number(key.number);
}

void PortalShortcuts::Probe(const QDBusConnection& bus, QObject* context,
                            std::function<void(bool offered)> answer) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get.setArguments({kInterface, QStringLiteral("version")});
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, answer = std::move(answer)] {
                         watcher->deleteLater();
                         const QDBusPendingReply<QDBusVariant> reply = *watcher;
                         answer(!reply.isError() && reply.value().variant().toUInt() >= 1);
                     });
}

PortalShortcuts::PortalShortcuts(const QDBusConnection& bus, WId window, const QString& token,
                                 std::vector<TPortalShortcut> shortcuts, Handler handler,
                                 BoundHandler bound)
    : link_(new PortalLink(bus, window, token, std::move(shortcuts), std::move(handler),
                           std::move(bound))) {
    link_->Start();
}

PortalShortcuts::~PortalShortcuts() {
    link_->Release();
}

#include "PortalShortcuts.moc"
