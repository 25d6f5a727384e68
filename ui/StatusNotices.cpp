#include "ui/StatusNotices.h"

#include <QCoreApplication>

namespace {

constexpr QChar kVariantSeparator(0x9c);

QString WithShorterForm(const QString& whole, const QString& shorter) {
    return whole + kVariantSeparator + shorter;
}

}  // namespace

QStringList LengthVariants(const QString& text) {
    return text.split(kVariantSeparator);
}

QString StatusNotices::NotOnTheSessionBus() {
    return WithShorterForm(
        tr("This Stopwatch is not on the session bus: scripts can send it command codes only."),
        //: Shorter form of "This Stopwatch is not on the session bus: scripts can send it
        //: command codes only." for the status bar: at most about 200 pixels.
        tr("No session bus: command codes only"));
}

QString StatusNotices::OtherInstanceHoldsTheBus() {
    return WithShorterForm(tr("Scripts reach the other Stopwatch until it quits."),
                           //: Shorter form of "Scripts reach the other Stopwatch until it quits."
                           //: for the status bar: at most about 200 pixels.
                           tr("Scripts reach the other Stopwatch"));
}

QString StatusNotices::PriorityRefused(const QString& inEffect) {
    return WithShorterForm(
        //: %1 is the priority in effect, as Option > Thread Priority names it.
        tr("The thread priority could not be changed; the ticks run at %1.").arg(inEffect),
        //: Shorter form of "The thread priority could not be changed; the ticks run at %1."
        //: for the status bar: at most about 200 pixels with %1 "Time Critical".
        tr("Priority kept: %1").arg(inEffect));
}

QString StatusNotices::NoProgramOpens(const QString& where) {
    return WithShorterForm(
        //: %1 is the page's file or web address, which the user can open by hand.
        tr("No program could open %1").arg(where),
        //: Shorter form of "No program could open %1" for the status bar, where the path
        //: or address %1 takes most of the room.
        tr("Cannot open %1").arg(where));
}

QString StatusNotices::KeysInUseElsewhere(const QStringList& keys) {
    return tr("In use elsewhere: %1").arg(keys.join(QStringLiteral(", ")));
}

QString StatusNotices::KeysOnlyFromX11Apps() {
    // The guide shows how to bind the desktop's own shortcuts to stopwatch-send instead.
    return tr("Wayland: keys only from X11 apps");
}

QString StatusNotices::DesktopKeysBound(int bound, int asked) {
    return tr("Desktop keys: %1 of %2").arg(bound).arg(asked);
}

QString StatusNotices::KeysChanged(const QStringList& changes) {
    return tr("Changed: %1").arg(changes.join(QStringLiteral(", ")));
}

QString StatusNotices::KeysNotBound(const QStringList& keys) {
    return tr("Not bound: %1").arg(keys.join(QStringLiteral(", ")));
}

QString StatusNotices::Joined(const QStringList& notices) {
    return notices.join(QStringLiteral("; "));
}
