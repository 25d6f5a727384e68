// Global shortcuts through the desktop portal, against the stack of a KDE Plasma desktop
// (xdg-desktop-portal, its KDE backend and the shortcut daemon kglobalaccel5) on a bus and an
// X server of the test's own: tests/support/portal_session.sh starts the test. A press comes
// as the daemon sends it: invoked through its D-Bus interface, as the compositor does on
// Wayland, or typed on the X server, where the daemon grabs the keys itself.

#include "platform/window/PortalShortcuts.h"
#include "support/ShortcutDaemon.h"

#include <xcb/xcb.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>
#include <QtTest>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Outcome = PortalShortcuts::Outcome;

// Generous: the first request starts the portal, its backend and the daemon, under load.
constexpr int kWait = 30000;

// A PortalShortcuts with what it reported and the presses it passed on.
struct Shortcuts {
    Shortcuts(const QWindow& window, const QString& token, std::vector<TPortalShortcut> asked) {
        portal = std::make_unique<PortalShortcuts>(
            QDBusConnection::sessionBus(), window.winId(), token, std::move(asked),
            [this](std::size_t index) { presses.push_back(index); },
            [this](const PortalShortcuts::TReport& r) {
                ++reports;
                report = r;
            });
    }
    std::unique_ptr<PortalShortcuts> portal;
    std::optional<PortalShortcuts::TReport> report;
    int reports = 0;
    std::vector<std::size_t> presses;
};

TPortalShortcut Shortcut(const QString& id, TGlobalKey key) {
    return {id, QStringLiteral("Stopwatch: ") + id, PortalTrigger(key)};
}

constexpr TGlobalKey F(int number) {
    return {TGlobalKey::Kind::Function, number};
}

using ShortcutDaemon::Active;
using ShortcutDaemon::Call;
using ShortcutDaemon::ComponentOf;
using ShortcutDaemon::Invoke;

QDBusMessage CallDaemon(const QString& method, const QVariantList& arguments) {
    return Call(QStringLiteral("/kglobalaccel"), QStringLiteral("org.kde.KGlobalAccel"), method,
                arguments);
}

// The daemon's name for the session's shortcut `id`.
QStringList ActionOf(const QString& token, const QString& id) {
    const QString name = ComponentOf(token).name;
    return {name, id, name, id};
}

// The keys that the daemon keeps for the session's shortcut `id`, held or not.
QList<int> StoredKeys(const QString& token, const QString& id) {
    if (ComponentOf(token).name.isEmpty()) {
        return {};
    }
    const QDBusReply<QList<int>> keys =
        CallDaemon(QStringLiteral("shortcut"), {ActionOf(token, id)});
    return keys.value();
}

int CtrlShift(Qt::Key key) {
    return QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, key).toCombined();
}

// Types Ctrl+Shift+`key` on the X server.
void Type(const QString& key) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("key"), QStringLiteral("ctrl+shift+") + key});
    QVERIFY(xdotool.waitForFinished(kWait));
    QCOMPARE(xdotool.exitCode(), 0);
}

// Whether another X client can take Ctrl+Shift+F<number> now; gives it back at once.
bool FreeForOthers(int number) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, count),
                                       nullptr),
        &std::free);
    xcb_keycode_t keycode = 0;
    const xcb_keysym_t f1 = 0xFFBE;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int length = xcb_get_keyboard_mapping_keysyms_length(map.get());
    for (int i = 0; map && keycode == 0 && i < length; i += map->keysyms_per_keycode) {
        if (syms[i] == f1 + static_cast<xcb_keysym_t>(number - 1)) {
            keycode = static_cast<xcb_keycode_t>(setup->min_keycode + i / map->keysyms_per_keycode);
        }
    }
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_grab_key_checked(c, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT, keycode,
                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    const bool free = keycode != 0 && error == nullptr;
    std::free(error);
    xcb_disconnect(c);
    return free;
}

}  // namespace

// The sessions of the portal's Activated signals as the bus carries them, whichever object
// they are for.
class Recorder final : public QObject {
    Q_OBJECT

public:
    explicit Recorder(QStringList* sessions) : sessions_(sessions) {}

public slots:
    void Activated(const QDBusObjectPath& session, const QString&, qulonglong, const QVariantMap&) {
        sessions_->append(session.path());
    }

private:
    QStringList* sessions_;
};

class PortalShortcutsTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        // QtDBus finds the recorder's parameter types by name, which Qt knows once registered.
        qRegisterMetaType<QDBusObjectPath>();
        window_.create();
    }

    void offeredByThePortal() {
        std::optional<bool> offered;
        QObject context;
        PortalShortcuts::Probe(QDBusConnection::sessionBus(), &context,
                               [&](bool answer) { offered = answer; });
        QTRY_VERIFY_WITH_TIMEOUT(offered.has_value(), kWait);
        QVERIFY(*offered);
    }

    // Each press reaches the handler of its own shortcut, whichever way the desktop sends it.
    void pressesReachTheirShortcut() {
        Shortcuts s(window_, QStringLiteral("presses"),
                    {Shortcut(QStringLiteral("start"), F(1)), Shortcut(QStringLiteral("lap"), F(2)),
                     Shortcut(QStringLiteral("reset"), F(3))});
        QTRY_VERIFY_WITH_TIMEOUT(s.report.has_value(), kWait);
        QVERIFY2(s.report->failure.isEmpty(), qPrintable(s.report->failure));

        QVERIFY(Invoke(QStringLiteral("presses"), QStringLiteral("lap")));
        QTRY_COMPARE_WITH_TIMEOUT(s.presses.size(), std::size_t{1}, kWait);
        QVERIFY(Invoke(QStringLiteral("presses"), QStringLiteral("start")));
        QTRY_COMPARE_WITH_TIMEOUT(s.presses.size(), std::size_t{2}, kWait);
        Type(QStringLiteral("F3"));
        QTRY_COMPARE_WITH_TIMEOUT(s.presses.size(), std::size_t{3}, kWait);
        QCOMPARE(s.presses, (std::vector<std::size_t>{1, 0, 2}));
        QCOMPARE(s.reports, 1);
    }

    // What the desktop made of each shortcut, against what was asked: every key the program
    // offers comes back as asked and worded as the program words it; a shortcut with no
    // description, or with a trigger the desktop cannot read, is refused.
    void reportsWhatTheDesktopMade() {
        std::vector<TGlobalKey> keys;
        for (int n = 1; n <= 12; ++n) {
            keys.push_back(F(n));
        }
        for (int n = 0; n <= 9; ++n) {
            keys.push_back({TGlobalKey::Kind::Digit, n});
        }
        std::vector<TPortalShortcut> asked;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            asked.push_back(Shortcut(QStringLiteral("key%1").arg(i), keys[i]));
        }
        asked.push_back({QStringLiteral("undescribed"), {}, QStringLiteral("CTRL+ALT+F1")});
        asked.push_back({QStringLiteral("unreadable"), QStringLiteral("Unreadable"),
                         QStringLiteral("CTRL+SHIFT+NoSuchKey")});
        asked.push_back({QStringLiteral("untriggered"), QStringLiteral("Untriggered"), {}});

        Shortcuts s(window_, QStringLiteral("outcomes"), asked);
        QTRY_VERIFY_WITH_TIMEOUT(s.report.has_value(), kWait);
        QVERIFY2(s.report->failure.isEmpty(), qPrintable(s.report->failure));
        QCOMPARE(s.report->results.size(), asked.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const PortalShortcuts::TResult& result = s.report->results[i];
            QCOMPARE(result.outcome, Outcome::Bound);
            QCOMPARE(result.trigger, QString::fromStdString(GlobalKeyName(keys[i])));
        }
        for (std::size_t i = keys.size(); i < asked.size(); ++i) {
            QCOMPARE(s.report->results[i].outcome, Outcome::Refused);
            QCOMPARE(s.report->results[i].trigger, QString());
        }
    }

    // A key that the user set in the desktop's settings stays the session's next time, and
    // is reported as another trigger than the one asked for; it is the one that works.
    void keepsTheKeyTheUserSet() {
        const QString token = QStringLiteral("userset");
        const std::vector<TPortalShortcut> asked{Shortcut(QStringLiteral("start"), F(7))};
        {
            Shortcuts first(window_, token, asked);
            QTRY_VERIFY_WITH_TIMEOUT(first.report.has_value(), kWait);
            QCOMPARE(first.report->results[0].outcome, Outcome::Bound);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!Active(token), kWait);
        // As the desktop's shortcut settings set it.
        const QDBusMessage set =
            CallDaemon(QStringLiteral("setForeignShortcut"),
                       {ActionOf(token, QStringLiteral("start")),
                        QVariant::fromValue(QList<int>{CtrlShift(Qt::Key_F9)})});
        QCOMPARE(set.type(), QDBusMessage::ReplyMessage);

        Shortcuts second(window_, token, asked);
        QTRY_VERIFY_WITH_TIMEOUT(second.report.has_value(), kWait);
        QCOMPARE(second.report->results[0].outcome, Outcome::OtherTrigger);
        QCOMPARE(second.report->results[0].trigger, QStringLiteral("Ctrl+Shift+F9"));
        Type(QStringLiteral("F9"));
        QTRY_COMPARE_WITH_TIMEOUT(second.presses, std::vector<std::size_t>{0}, kWait);
    }

    // Destroying the object closes its session: the daemon lets the key go, other programs
    // can take it, and the portal passes on no press for that session any more.
    void closingGivesTheKeysBack() {
        const QString gone = QStringLiteral("gone");
        const QString kept = QStringLiteral("kept");
        QStringList pressedSessions;
        Recorder recorder(&pressedSessions);
        QVERIFY(QDBusConnection::sessionBus().connect(
            QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.GlobalShortcuts"), QStringLiteral("Activated"),
            &recorder, SLOT(Activated(QDBusObjectPath, QString, qulonglong, QVariantMap))));

        auto closing = std::make_unique<Shortcuts>(
            window_, gone, std::vector{Shortcut(QStringLiteral("start"), F(4))});
        Shortcuts staying(window_, kept, {Shortcut(QStringLiteral("start"), F(5))});
        QTRY_VERIFY_WITH_TIMEOUT(closing->report.has_value() && staying.report.has_value(), kWait);
        QVERIFY(Active(gone));
        QVERIFY(!FreeForOthers(4));
        // The recorder sees a press of the session that is to close while it is open.
        QVERIFY(Invoke(gone, QStringLiteral("start")));
        QTRY_COMPARE_WITH_TIMEOUT(closing->presses.size(), std::size_t{1}, kWait);
        QVERIFY(pressedSessions.last().endsWith(QLatin1Char('/') + gone));
        // The same signal came to the other session's object, which is not its own.
        QVERIFY(staying.presses.empty());

        closing.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!Active(gone), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(FreeForOthers(4), kWait);
        pressedSessions.clear();
        QVERIFY(Invoke(gone, QStringLiteral("start")));
        // The portal passes presses on in the order the daemon sends them: once the other
        // session's press is here, one for the closed session would be here before it.
        QVERIFY(Invoke(kept, QStringLiteral("start")));
        QTRY_COMPARE_WITH_TIMEOUT(staying.presses.size(), std::size_t{1}, kWait);
        QCOMPARE(pressedSessions.size(), 1);
        QVERIFY(pressedSessions.first().endsWith(QLatin1Char('/') + kept));
    }

    // Destroyed before the portal has made the session: it is closed once made.
    void closesASessionStillBeingMade() {
        const QString token = QStringLiteral("brief");
        auto brief = std::make_unique<Shortcuts>(
            window_, token, std::vector{Shortcut(QStringLiteral("start"), F(6))});
        brief.reset();
        // The keys stored tell that the desktop made the session; then the key goes.
        QTRY_VERIFY_WITH_TIMEOUT(
            StoredKeys(token, QStringLiteral("start")) == QList<int>{CtrlShift(Qt::Key_F6)} &&
                !Active(token),
            kWait);
        QVERIFY(FreeForOthers(6));
    }

private:
    QWindow window_;
};

QTEST_MAIN(PortalShortcutsTest)
#include "PortalShortcutsTest.moc"
