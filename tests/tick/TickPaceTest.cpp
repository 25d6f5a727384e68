// When the workers tick, and that they cost nothing while off or after the end.
#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/tick/TThreadTimers.h"
#include "tick/QueueDispatcher.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

std::chrono::nanoseconds ProcessCpuTime() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

}  // namespace

TEST(TickPace, NewSourcesAreOffWithOneSecondIntervalAndNegativeIntervalsBecomeOne) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_FALSE(timers.Enabled(n));
        EXPECT_EQ(timers.Interval(n), 1000);
        EXPECT_EQ(timers.ThreadPriority(n), TThreadPriority::tpNormal);
    }
    const struct {
        int set;
        int read;
    } intervals[] = {{-1, 1}, {-1000, 1}, {0, 0}, {1, 1}, {250, 250}};
    for (const auto& row : intervals) {
        timers.SetInterval(3, row.set);
        EXPECT_EQ(timers.Interval(3), row.read) << "set " << row.set;
    }
}

TEST(TickPace, FirstTickComesWithinOneIntervalOfTheEnable) {
    constexpr auto kInterval = 100ms;
    constexpr auto kSlack = 150ms;  // wake-up delay on a busy machine
    for (const bool midPause : {false, true}) {
        SCOPED_TRACE(midPause ? "re-enabled while the worker was in a 1 s pause" : "fresh");
        QueueDispatcher dispatcher;
        TThreadTimers timers(dispatcher);
        if (midPause) {
            timers.SetEnabled(6, true);  // default 1000 ms
            std::this_thread::sleep_for(30ms);
            timers.SetEnabled(6, false);
        }
        timers.SetInterval(6, static_cast<int>(kInterval.count()));
        const auto enabledAt = Clock::now();
        timers.SetEnabled(6, true);

        ASSERT_TRUE(dispatcher.WaitForPosts(6, 1, 3s));
        EXPECT_LE(dispatcher.PostTimes(6).front() - enabledAt, kInterval + kSlack);
    }
}

TEST(TickPace, IntervalZeroRestsOneMillisecondOnEveryThirtiethTickOnly) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    timers.SetInterval(8, 0);
    timers.SetEnabled(8, true);
    std::this_thread::sleep_for(100ms);
    timers.SetEnabled(8, false);
    const auto times = dispatcher.PostTimes(8);
    ASSERT_GE(times.size(), 30u);

    int shortGaps = 0;
    for (std::size_t k = 1; k < times.size(); ++k) {
        const auto gap = times[k] - times[k - 1];
        if ((k + 1) % 30 == 0) {
            EXPECT_GE(gap, 1ms) << "before tick " << k + 1;
        }
        shortGaps += gap < 1ms ? 1 : 0;
    }
    // The other ticks follow at once; preemption on a busy machine lengthens a few gaps,
    // a rest before every tick would lengthen them all.
    EXPECT_GT(shortGaps * 2, static_cast<int>(times.size()));
}

TEST(TickPace, DisabledWorkersUseNoCpu) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    for (int n = 1; n <= 9; ++n) {
        timers.SetInterval(n, 1);
        timers.SetEnabled(n, true);
    }
    std::this_thread::sleep_for(50ms);
    for (int n = 1; n <= 9; ++n) {
        timers.SetEnabled(n, false);
    }
    std::this_thread::sleep_for(20ms);

    const auto before = ProcessCpuTime();
    std::this_thread::sleep_for(200ms);
    const auto used = ProcessCpuTime() - before;

    // One spinning worker alone would use all 200 ms.
    EXPECT_LT(used, 10ms);
    EXPECT_GT(dispatcher.TotalPosts(), 0);
}

TEST(TickPace, DestructionEndsEnabledWorkersAtOnceAndNothingIsPostedAfter) {
    QueueDispatcher dispatcher;
    auto timers = std::make_unique<TThreadTimers>(dispatcher);
    timers->SetInterval(1, 10'000);
    timers->SetEnabled(1, true);
    for (int n = 2; n <= 9; ++n) {
        timers->SetInterval(n, 1);
        timers->SetEnabled(n, true);
    }
    ASSERT_TRUE(dispatcher.WaitForPosts(9, 3, 2s));

    const auto start = Clock::now();
    timers.reset();
    EXPECT_LT(Clock::now() - start, 500ms);  // not after the 10 s pause of source 1

    const int posts = dispatcher.TotalPosts();
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(dispatcher.TotalPosts(), posts);
}
