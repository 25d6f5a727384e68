#pragma once

#include <QDBusConnection>
#include <QString>
#include <QWindow>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/GlobalKey.h"

class PortalLink;

// A shortcut asked of the desktop portal.
struct TPortalShortcut {
    QString id;           // the program's name for it, unique among those it asks for
    QString description;  // what it does, as the desktop's shortcut settings list it
    // In the portal's trigger format, e.g. "CTRL+SHIFT+F1"; the desktop may give another.
    QString preferredTrigger;
};

// `key` in the portal's trigger format: "CTRL+SHIFT+F3", "CTRL+SHIFT+0".
QString PortalTrigger(TGlobalKey key);

// Keys for the whole desktop through the desktop portal (org.freedesktop.portal.GlobalShortcuts
// on the session bus), which Wayland desktops offer where the program's own X11 grabs see only
// keys typed into other X11 windows. The desktop holds the keys and may let the user change
// them; a press comes back as the portal's Activated signal, and its handler runs as that
// signal reaches the program.
class PortalShortcuts final {
public:
    using Handler = std::function<void(std::size_t index)>;

    enum class Outcome {
        Bound,         // with the preferred trigger
        OtherTrigger,  // with a trigger that the desktop chose or the user set
        Refused,       // left out by the desktop, or given no trigger
    };
    struct TResult {
        Outcome outcome;
        QString trigger;  // as the desktop words it for the user; empty when refused
    };
    struct TReport {
        std::vector<TResult> results;  // one for each shortcut asked for, in order
        QString failure;  // why the portal made no binding; then every shortcut is refused
    };
    using BoundHandler = std::function<void(const TReport& report)>;

    // Asks whether `bus` has a desktop portal that offers GlobalShortcuts, by the version of
    // that interface the portal shows. `answer` runs once, later, unless `context` is gone.
    static void Probe(const QDBusConnection& bus, QObject* context,
                      std::function<void(bool offered)> answer);

    // Opens a portal session named `token` (letters, digits and '_') on `bus` and binds
    // `shortcuts` for `window`; `bound` runs once with what the desktop made of them, and a
    // press of shortcuts[i] runs handler(i). A desktop keeps what the user set for a session's
    // name, so `token` stays the same from run to run. The destructor closes the session,
    // which gives the keys back, also when it is still being opened.
    PortalShortcuts(const QDBusConnection& bus, WId window, const QString& token,
                    std::vector<TPortalShortcut> shortcuts, Handler handler, BoundHandler bound);
    ~PortalShortcuts();
    Q_DISABLE_COPY_MOVE(PortalShortcuts)

private:
    // Outlives this object while the portal is still opening the session, to close it then.
    PortalLink* link_;
};
