#pragma once

#include <QString>

// A hint holds a short part, the tooltip, and a long part, shown in status panel 0,
// separated by the first "|". A hint without "|" is both.
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

template <class Target>
void ApplyHint(Target* target, const QString& hint) {
    target->setToolTip(ShortHint(hint));
    target->setStatusTip(LongHint(hint));
}
