#pragma once

#include <QString>
#include <chrono>

// The elapsed seconds of a snapshot line, exact, from its counts field
// "(<counts>/<frequency>)".
std::chrono::duration<double> RecordedTime(const QString& line);
