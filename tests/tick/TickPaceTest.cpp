// When the pacing thread hands over, and that it costs nothing while nothing is shown,
// while off, or after the end.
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
    EXPECT_EQ(timers.ThreadPriority(), TThreadPriority::tpNormal);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_FALSE(timers.Enabled(n));
        EXPECT_EQ(timers.Interval(n), 1000);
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

TEST(TickPace, FirstHandOverComesOneStepAfterTheEnable) {
    constexpr auto kFrame = 16ms;
    // Long, so that the bound below leaves a loaded machine most of a second to wake in.
    constexpr int kStepMs = 1000;
    for (const bool midPause : {false, true}) {
        SCOPED_TRACE(midPause ? "re-enabled while the pacer slept towards a far step" : "fresh");
        QueueDispatcher dispatcher;
        TThreadTimers timers(dispatcher);
        timers.SetFrame(kFrame);
        timers.SetRedrawStep(6, 1);
        if (midPause) {
            timers.SetInterval(6, 30 * kStepMs);
            timers.SetEnabled(6, true);
            std::this_thread::sleep_for(30ms);  // the pacer sleeps towards the far step
            timers.SetEnabled(6, false);
        }
        timers.SetInterval(6, kStepMs);
        const auto enabledAt = Clock::now();
        timers.SetEnabled(6, true);

        ASSERT_TRUE(dispatcher.WaitForPosts(6, 1, 3 * std::chrono::milliseconds(kStepMs)));
        const auto first = dispatcher.PostTimes(6).front() - enabledAt;
        EXPECT_GE(first, std::chrono::milliseconds(kStepMs));
        // A pacer that slept on towards the far step, or waited a whole step more, posts
        // after a second step would have been due.
        EXPECT_LT(first, 2 * std::chrono::milliseconds(kStepMs));
    }
}

TEST(TickPace, NothingShownOrSwitchedOffCostsNoCpuAndNoHandOver) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    timers.SetFrame(1ms);
    for (int n = 1; n <= 9; ++n) {
        timers.SetInterval(n, 1);
        timers.SetEnabled(n, n <= 5);  // 1..5 on but off screen, 6..9 off
    }
    for (int n = 6; n <= 9; ++n) {
        timers.SetRedrawStep(n, 1);
    }
    std::this_thread::sleep_for(20ms);

    const auto before = ProcessCpuTime();
    std::this_thread::sleep_for(200ms);
    const auto used = ProcessCpuTime() - before;

    // A pacer waking every millisecond would use far more, a spinning one all 200 ms.
    EXPECT_LT(used, 10ms);
    EXPECT_EQ(dispatcher.TotalPosts(), 0);
    EXPECT_GE(timers.Collect(1), 200) << "the time is counted all the same";
}

TEST(TickPace, DestructionEndsThePacerAtOnceAndNothingIsPostedAfter) {
    QueueDispatcher dispatcher;
    auto timers = std::make_unique<TThreadTimers>(dispatcher);
    timers->SetInterval(1, 10'000);
    timers->SetRedrawStep(1, 1);
    timers->SetEnabled(1, true);
    for (int n = 2; n <= 9; ++n) {
        timers->SetInterval(n, 1);
        timers->SetRedrawStep(n, 1);
        timers->SetEnabled(n, true);
    }
    ASSERT_TRUE(dispatcher.WaitForPosts(9, 1, 2s));

    const auto start = Clock::now();
    timers.reset();
    EXPECT_LT(Clock::now() - start, 500ms);  // not after the 10 s pause of source 1

    const int posts = dispatcher.TotalPosts();
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(dispatcher.TotalPosts(), posts);
}
