#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One watch as the program reports it over the session bus.
struct WatchStatus {
    int watch;
    bool shown;
    bool running;
    std::int64_t counts;  // elapsed as of the question
    std::int64_t frequency;
};

// The line `stopwatch-send status` prints for a watch: its number, "shown" or "hidden",
// "running", "paused" (holds time) or "stopped", the elapsed time as a snapshot line
// writes it, and the elapsed seconds with six decimals and a point, for scripts:
// "3 shown paused 00:01:02.457 62.456789".
std::string StatusLine(const WatchStatus& status, std::string_view timeSeparator);
