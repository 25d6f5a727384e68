#pragma once

#include <QString>
#include <QStringList>

#include <string>

#include "support/SnapshotListOf.h"

// What a text box shows for a list: its lines, one per line.
inline QString FullCopy(const Lines& lines) {
    QStringList copy;
    for (const std::string& line : lines) {
        copy << QString::fromStdString(line);
    }
    return copy.join(QLatin1Char('\n'));
}

// count snapshot-like lines, numbered from 1.
inline Lines Numbered(int count) {
    Lines lines;
    for (int n = 1; n <= count; ++n) {
        lines.push_back(std::to_string(n) + " = 00:00:01.000[      1.000000s]");
    }
    return lines;
}
