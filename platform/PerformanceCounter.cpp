/*
 * Counts in nanoseconds, so the frequency must stay at 1,000,000,000 for ticks divided by it to
 * give seconds.
 */
#include "platform/PerformanceCounter.h"

#include <time.h>

std::int64_t SystemPerformanceCounter::QueryPerformanceCounter() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::int64_t SystemPerformanceCounter::QueryPerformanceFrequency() {
    return 1'000'000'000;
}
