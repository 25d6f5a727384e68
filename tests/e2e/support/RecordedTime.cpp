/*
 * Divides the two numbers in the line's last parentheses, which must end it: "(5000/1000)" gives 5
 * s.
 */
#include "support/RecordedTime.h"

#include <QStringList>

std::chrono::duration<double> RecordedTime(const QString& line) {
    const QString counts = line.mid(line.lastIndexOf('(') + 1).chopped(1);
    const QStringList parts = counts.trimmed().split('/');
    return std::chrono::duration<double>(static_cast<double>(parts[0].toLongLong()) /
                                         parts[1].toDouble());
}
