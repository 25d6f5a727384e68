/*
 * Checks the real time sources of a POSIX system: the rate and direction of the performance
 * counter, and the separators read under plain C locales.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <thread>

#include "platform/PerformanceCounter.h"
#include "platform/RegionalSettings.h"

namespace {

TEST(SystemPerformanceCounter, CountsNanosecondsForward) {
    SystemPerformanceCounter counter;
    EXPECT_EQ(counter.QueryPerformanceFrequency(), 1'000'000'000);
    const auto first = counter.QueryPerformanceCounter();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto elapsed = counter.QueryPerformanceCounter() - first;
    // One count is a nanosecond, so 20 ms is 20,000,000; the upper limit of two seconds leaves
    // room for a loaded machine.
    EXPECT_GE(elapsed, 20'000'000);
    EXPECT_LT(elapsed, 2'000'000'000);
}

TEST(RegionalSettings, EnglishAndCLocalesUseColonAndPoint) {
    for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
        // LC_ALL overrides the other locale variables, so the machine's own settings do not
        // matter.
        setenv("LC_ALL", locale, 1);
        const RegionalSeparators separators = ReadRegionalSeparators();
        EXPECT_EQ(separators.TimeSeparator, ":") << locale;
        EXPECT_EQ(separators.DecimalSeparator, ".") << locale;
    }
    unsetenv("LC_ALL");
}

}  // namespace
