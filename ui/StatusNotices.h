#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What status panel 0 tells the user beside the hints of the controls. A notice that would
// not fit the panel in some language carries a shorter form of itself after its whole text,
// separated by U+009C as Qt's length variants are; the panel shows the longest form that
// fits and keeps the whole text for its tooltip and for screen readers.

// The forms of a text, longest first: the text itself when it has no other.
QStringList LengthVariants(const QString& text);

class StatusNotices final {
    // Written where the main window's texts are, for the translators.
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    static QString NotOnTheSessionBus();
    static QString OtherInstanceHoldsTheBus();
    // `inEffect` is the priority the ticks run at, as Option > Thread Priority names it.
    static QString PriorityRefused(const QString& inEffect);
    // `where` is the page's file or web address, to open by hand.
    static QString NoProgramOpens(const QString& where);

    // The desktop-wide keys: each part is said in a few words, the parts joined by "; ".
    static QString KeysInUseElsewhere(const QStringList& keys);
    static QString KeysOnlyFromX11Apps();
    static QString DesktopKeysBound(int bound, int asked);
    static QString KeysChanged(const QStringList& changes);
    static QString KeysNotBound(const QStringList& keys);
    static QString Joined(const QStringList& notices);
};
