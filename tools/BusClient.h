#pragma once

#include <chrono>
#include <string>

#include "tools/CommandWords.h"

// Performs the request on the Stopwatch that holds the service name on the session bus,
// waiting at most `timeout` for each answer; what the request prints (status lines,
// snapshot lines) is put in `out`. Gives an empty text on success, otherwise a one-line
// reason, with `out` empty.
std::string RunBusRequest(const BusRequest& request, std::chrono::milliseconds timeout,
                          std::string& out);
