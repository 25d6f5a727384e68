// The tick component on a clock the test moves: counts follow that clock alone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/tick/TThreadTimers.h"
#include "tick/FakeTickClock.h"
#include "tick/QueueDispatcher.h"

using namespace std::chrono_literals;

TEST(TickClock, CollectCountsTheEnabledMillisecondsOfTheClockGiven) {
    FakeTickClock clock;
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher, clock);
    timers.SetInterval(2, 1);
    timers.SetInterval(5, 10);

    timers.SetEnabled(2, true);
    timers.SetEnabled(5, true);
    // The clock has not moved since the source was enabled, so there is nothing to count yet.
    EXPECT_EQ(timers.Collect(2), 0);
    clock.Advance(5ms);
    EXPECT_EQ(timers.Collect(2), 5);
    clock.Advance(3ms);
    timers.SetEnabled(2, false);
    clock.Advance(100ms);
    // Source 2 was enabled for 8 ms, of which the Collect above already took 5.
    EXPECT_EQ(timers.Collect(2), 3) << "nothing counts while off";
    // Source 5 stayed on throughout: 5 + 3 + 100 = 108 ms, which holds ten whole ticks.
    EXPECT_EQ(timers.Collect(5), 10) << "108 ms of 10 ms ticks";
}

TEST(TickClock, AHandOverCarriesTheTicksOfTheClockGiven) {
    FakeTickClock clock;
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher, clock);
    std::vector<std::int64_t> handed;
    timers.SetOnTimer(3, [&handed](std::int64_t ticks) { handed.push_back(ticks); });
    timers.SetInterval(3, 1);
    timers.SetFrame(1ms);
    timers.SetRedrawStep(3, 4);
    timers.SetEnabled(3, true);

    clock.Advance(6ms);
    // The wait runs on real time, while the 6 ms on the test's clock are what make the step of 4
    // due.
    ASSERT_TRUE(dispatcher.WaitForPosts(3, 1, 2s));
    clock.Advance(1ms);
    dispatcher.Drain(timers);
    // The seventh tick passed after the post, so the count is made at delivery.
    EXPECT_EQ(handed, std::vector<std::int64_t>{7});
}
