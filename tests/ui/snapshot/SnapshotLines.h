#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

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

// The column "lines": lists whose offsets in characters and in stored bytes part, and
// one where they agree.
inline void AddEncodingRows() {
    QTest::addColumn<Lines>("lines");
    QTest::newRow("ASCII") << Lines{"       1 = 00:00:05.250", "", "STOP     = 00:00:12.500"};
    QTest::newRow("beyond ASCII") << Lines{"       1 = 00\u202F00\u202F05.250", "",
                                           "STOP     = 00:00:12,500"};
    // Two UTF-16 units for one character, which no range cuts in half.
    QTest::newRow("beyond the basic plane")
        << Lines{"       1 = \U0001F55200:00:05.250", "", "STOP     = 00:00:12.500"};
}
