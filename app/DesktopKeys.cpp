#include "app/DesktopKeys.h"

#include <QKeySequence>
#include <QStringList>

#include <vector>

#include "engine/CommandTable.h"
#include "platform/GlobalKey.h"
#include "platform/window/GlobalKeys.h"
#include "ui/StatusNotices.h"
#ifndef Q_OS_WIN
#include <QDBusConnection>

#include "platform/window/PortalShortcuts.h"
#endif

namespace {

// A key as the menus write it in the user's language ("Strg+Umschalt+F3"): Qt's own catalogue
// gives both the menus and this their words for the modifiers.
QString ShownKeyName(TGlobalKey key) {
    return QKeySequence::fromString(QString::fromStdString(GlobalKeyName(key)),
                                    QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
}

#ifndef Q_OS_WIN
// The desktop keeps what the user set for the keys under this name, from run to run.
const QString kPortalSession = QStringLiteral("stopwatch");

// The client's word for the command: "toggle-1", "start-all", "snap-all".
QString ShortcutId(const TCommandCall& call) {
    QString id = QString::fromUtf8(call.row->clientWord.data(),
                                   static_cast<qsizetype>(call.row->clientWord.size()));
    id.replace(QLatin1Char(' '), QLatin1Char('-'));
    return call.row->takesWatch ? id + QLatin1Char('-') + QString::number(call.watch) : id;
}
#endif

}  // namespace

DesktopKeys::DesktopKeys(WId window, std::function<QString(const TCommandCall& call)> describe,
                         std::function<void(std::size_t index)> pressed,
                         std::function<void(const QString& notice)> say)
    : window_(window),
      describe_(std::move(describe)),
      pressed_(std::move(pressed)),
      say_(std::move(say)) {
#ifndef Q_OS_WIN
    // The choice follows what the bus offers, never the desktop's name; off Wayland the
    // grab sees every program's keys.
    if (WaylandSession() && QDBusConnection::sessionBus().isConnected()) {
        PortalShortcuts::Probe(QDBusConnection::sessionBus(), this, [this](bool offered) {
            if (offered) {
                BindThroughThePortal();
            } else {
                GrabKeys();
            }
        });
        return;
    }
#endif
    GrabKeys();
}

DesktopKeys::~DesktopKeys() = default;

void DesktopKeys::GrabKeys() {
    std::vector<TGlobalKey> keys;
    for (const TCommandCall& call : KeyedCommands()) {
        keys.push_back(*CommandKey(*call.row, call.watch));
    }
    // The command runs as the key event arrives: its time is the key's.
    grabbed_ = std::make_unique<GlobalKeys>(window_, keys, pressed_);

    QStringList said;
    if (!grabbed_->Held().empty()) {
        QStringList names;
        for (const TGlobalKey& key : grabbed_->Held()) {
            names << ShownKeyName(key);
        }
        said << StatusNotices::KeysInUseElsewhere(names);
    }
    if (WaylandSession()) {
        said << StatusNotices::KeysOnlyFromX11Apps();
    }
    if (!said.isEmpty()) {
        say_(StatusNotices::Joined(said));
    }
}

void DesktopKeys::BindThroughThePortal() {
#ifndef Q_OS_WIN
    std::vector<TPortalShortcut> shortcuts;
    for (const TCommandCall& call : KeyedCommands()) {
        shortcuts.push_back(
            {ShortcutId(call), describe_(call), PortalTrigger(*CommandKey(*call.row, call.watch))});
    }
    // The command runs as the portal's signal arrives: its time is the activation's.
    portal_ = std::make_unique<PortalShortcuts>(
        QDBusConnection::sessionBus(), window_, kPortalSession, shortcuts, pressed_,
        [this, shortcuts](const PortalShortcuts::TReport& report) {
            if (!report.failure.isEmpty()) {
                // No binding at all: the keys are grabbed as before.
                portal_.reset();
                GrabKeys();
                return;
            }
            int bound = 0;
            QStringList changed;
            QStringList refused;
            for (std::size_t i = 0; i < report.results.size(); ++i) {
                const PortalShortcuts::TResult& result = report.results[i];
                const QString asked =
                    ShownKeyName(*CommandKey(*KeyedCommands()[i].row, KeyedCommands()[i].watch));
                switch (result.outcome) {
                    case PortalShortcuts::Outcome::Bound:
                        ++bound;
                        break;
                    case PortalShortcuts::Outcome::OtherTrigger:
                        ++bound;
                        changed << asked + QStringLiteral(" \u2192 ") + result.trigger;
                        break;
                    case PortalShortcuts::Outcome::Refused:
                        refused << asked;
                        break;
                }
            }
            QStringList said{
                StatusNotices::DesktopKeysBound(bound, static_cast<int>(shortcuts.size()))};
            if (!changed.isEmpty()) {
                said << StatusNotices::KeysChanged(changed);
            }
            if (!refused.isEmpty()) {
                said << StatusNotices::KeysNotBound(refused);
            }
            say_(StatusNotices::Joined(said));
        });
#endif
}
