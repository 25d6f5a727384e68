#pragma once

#include <QString>
#include <QStringList>

// Runs xdotool, which types, clicks and asks the window manager as a user's tools do;
// true when it succeeded.
bool Xdotool(const QStringList& args);

// What xdotool printed, without the line end; empty when it failed.
QString XdotoolOutput(const QStringList& args);
