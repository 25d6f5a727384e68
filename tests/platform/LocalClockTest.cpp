/*
 * Checks the encoding of dates as fractional days against known values, then the system clock
 * against the C library's local time put through the same encoding.
 */
#include <gtest/gtest.h>

#include <time.h>

#include "platform/LocalClock.h"

namespace {

TEST(LocalClock, EncodesDaysSinceTheEndOf1899) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        double value;
    };
    // Day 0 is 1899-12-30 and noon adds 0.5. 14:05:08.250 is 50,708,250 of the day's 86,400,000
    // milliseconds.
    for (const Case c :
         {Case{1899, 12, 30, 0, 0, 0, 0, 0.0}, Case{2008, 1, 1, 0, 0, 0, 0, 39448.0},
          Case{2008, 2, 29, 12, 0, 0, 0, 39507.5},
          Case{2008, 2, 29, 14, 5, 8, 250, 39507.0 + 50'708'250.0 / 86'400'000.0},
          Case{2012, 12, 31, 23, 59, 59, 999, 41274.0 + 86'399'999.0 / 86'400'000.0}}) {
        EXPECT_DOUBLE_EQ(EncodeDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), c.value)
            << c.y << "-" << c.mo << "-" << c.d;
    }
}

TEST(LocalClock, FollowsTheCLibrarysLocalTime) {
    SystemLocalClock clock;
    const double now = clock.Now();
    const time_t t = time(nullptr);
    tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    const double expected = EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                           local.tm_hour, local.tm_min, local.tm_sec, 0);
    // Two seconds, in days: the expected value drops its milliseconds and is read slightly later.
    EXPECT_NEAR(now, expected, 2.0 / 86400.0);
}

}  // namespace
