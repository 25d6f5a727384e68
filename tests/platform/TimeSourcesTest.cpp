#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <thread>

#include "platform/LocalClock.h"
#include "platform/PerformanceCounter.h"
#include "platform/RegionalSettings.h"

namespace {

TEST(LocalClock, EncodesDaysSinceTheEndOf1899) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        double value;
    };
    for (const Case c :
         {Case{1899, 12, 30, 0, 0, 0, 0, 0.0}, Case{2008, 1, 1, 0, 0, 0, 0, 39448.0},
          Case{2008, 2, 29, 12, 0, 0, 0, 39507.5},
          Case{2008, 2, 29, 14, 5, 8, 250, 39507.0 + 50'708'250.0 / 86'400'000.0},
          Case{2012, 12, 31, 23, 59, 59, 999, 41274.0 + 86'399'999.0 / 86'400'000.0}}) {
        EXPECT_DOUBLE_EQ(EncodeDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), c.value)
            << c.y << "-" << c.mo << "-" << c.d;
    }
}

TEST(LocalClock, FollowsTheSystemsLocalTime) {
    SystemLocalClock clock;
    const double now = clock.Now();
    const time_t t = time(nullptr);
    tm local{};
    localtime_r(&t, &local);
    const double expected = EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                           local.tm_hour, local.tm_min, local.tm_sec, 0);
    EXPECT_NEAR(now, expected, 2.0 / 86400.0);
}

TEST(BootTimeCounter, CountsNanosecondsForward) {
    BootTimeCounter counter;
    EXPECT_EQ(counter.QueryPerformanceFrequency(), 1'000'000'000);
    const auto first = counter.QueryPerformanceCounter();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto elapsed = counter.QueryPerformanceCounter() - first;
    EXPECT_GE(elapsed, 20'000'000);
    EXPECT_LT(elapsed, 2'000'000'000);
}

TEST(RegionalSettings, EnglishAndCLocalesUseColonAndPoint) {
    for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
        setenv("LC_ALL", locale, 1);
        const RegionalSeparators separators = ReadRegionalSeparators();
        EXPECT_EQ(separators.TimeSeparator, ":") << locale;
        EXPECT_EQ(separators.DecimalSeparator, ".") << locale;
    }
    unsetenv("LC_ALL");
}

}  // namespace
