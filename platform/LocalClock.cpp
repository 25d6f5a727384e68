/*
 * Reads the clock once, so date, time and milliseconds belong to the same instant; localtime_r
 * counts months from 0.
 */
#include "platform/LocalClock.h"

#include <time.h>

double SystemLocalClock::Now() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min, local.tm_sec, static_cast<int>(ts.tv_nsec / 1'000'000));
}
