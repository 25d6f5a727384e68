#pragma once

#include <QString>
#include <QStringList>

// One run of stopwatch-send and what it left behind.
struct ClientRun {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs stopwatch-send while this process keeps handling its events, as a program with
// a window would.
ClientRun RunClient(const QStringList& args);

// Runs stopwatch-send while this process handles no events at all, as a busy program.
ClientRun RunClientBlocked(const QStringList& args);
