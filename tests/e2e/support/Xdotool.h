#pragma once

#include <QString>
#include <QStringList>

// Runs xdotool, which types, clicks and asks the window manager as a user's tools do;
// true when it succeeded. A failure is reported as a warning in the test's output, with
// the command, its exit code and what it wrote to standard error.
bool Xdotool(const QStringList& args);

// What xdotool printed, without the line end; empty when it failed (quietly: it is asked
// over and over while a test waits, and "not found" is an answer).
QString XdotoolOutput(const QStringList& args);
