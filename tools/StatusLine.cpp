#include "tools/StatusLine.h"

#include "snapshot/SnapshotLine.h"

std::string StatusLine(const WatchStatus& status, std::string_view timeSeparator) {
    const char* state = status.running ? "running" : status.counts != 0 ? "paused" : "stopped";
    // The number of a snapshot line's seconds field, without its padding and its "s".
    const std::string field = ElapsedSecondsText(status.counts, status.frequency, ".");
    const std::size_t digits = field.find_first_not_of(' ');
    return std::to_string(status.watch) + (status.shown ? " shown " : " hidden ") + state + " " +
           ElapsedTimeText(status.counts, status.frequency, timeSeparator) + " " +
           field.substr(digits, field.size() - 1 - digits);
}
