#include "platform/PacerWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace std::chrono_literals;

namespace {

using Clock = TPacerWait::Clock;

// The system timer is raised exactly when this system has no finer way to end a timed sleep.
bool RaisesSystemTimer(const TPacerWait& wait) {
    return wait.Precision() == TWaitPrecision::RaisedSystemTimer;
}

}  // namespace

TEST(PacerWait, TimedSleepEndsAtItsDeadlineAndWakesAreNotLost) {
    TPacerWait wait;
    const auto deadline = Clock::now() + 5ms;
    EXPECT_FALSE(wait.WaitUntil(deadline));
    EXPECT_GE(Clock::now(), deadline);

    // A wake before the sleep ends the next sleep at once, and only that one.
    wait.Wake();
    const auto start = Clock::now();
    EXPECT_TRUE(wait.WaitUntil(start + 10s));
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_FALSE(wait.WaitUntil(Clock::now() + 1ms));

    std::thread waker([&wait] {
        std::this_thread::sleep_for(20ms);
        wait.Wake();
    });
    wait.Wait();
    waker.join();
}

// With and without a high-resolution timer: the one the system offers, and the way
// older Windows sleeps.
class PacerWaitPrecision : public testing::TestWithParam<bool> {};

TEST_P(PacerWaitPrecision, RaisesTheSystemTimerOnlyWhileATimedSleepIsPendingAndGivesItBack) {
    const bool highResolutionTimer = GetParam();
    TPacerWait wait(highResolutionTimer);
#ifdef _WIN32
    EXPECT_NE(wait.Precision(), TWaitPrecision::Native);
    if (!highResolutionTimer) {
        EXPECT_EQ(wait.Precision(), TWaitPrecision::RaisedSystemTimer);
    }
#else
    EXPECT_EQ(wait.Precision(), TWaitPrecision::Native);
#endif
    EXPECT_FALSE(wait.HoldsRaisedSystemTimer());
    EXPECT_FALSE(wait.WaitUntil(Clock::now() + 1ms));
    EXPECT_EQ(wait.HoldsRaisedSystemTimer(), RaisesSystemTimer(wait));

    // Nothing due: an untimed sleep gives the system timer back.
    wait.Wake();
    wait.Wait();
    EXPECT_FALSE(wait.HoldsRaisedSystemTimer());
    std::printf("pacing waits: %s\n", wait.Precision() == TWaitPrecision::HighResolutionTimer
                                          ? "high-resolution timer"
                                      : RaisesSystemTimer(wait) ? "system timer raised to 1 ms"
                                                                : "native");
}

INSTANTIATE_TEST_SUITE_P(Timers, PacerWaitPrecision, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Finest" : "WithoutHighResolutionTimer";
                         });
