// The main window's switching operations, and that numbers other than 1..9 touch nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/tick/TThreadTimers.h"
#include "engine/tick/TimerCommands.h"
#include "tick/QueueDispatcher.h"

using namespace std::chrono_literals;

namespace {

// Bit n stands for source n, so bit 0 stays clear: with sources 3 and 9 on the mask is 8 + 512 =
// 520. Comparing the whole mask also catches a change in a source that was not named.
int EnabledMask(const TThreadTimers& timers) {
    int mask = 0;
    for (int n = 1; n <= 9; ++n) {
        mask |= timers.Enabled(n) ? 1 << n : 0;
    }
    return mask;
}

}  // namespace

TEST(TimerCommands, SwitchOnlyTheNamedSource) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);

    ToggleTimer(timers, 3);
    EXPECT_EQ(EnabledMask(timers), 1 << 3);
    SetTimerEnabled(timers, 9, true);
    EXPECT_EQ(EnabledMask(timers), 1 << 3 | 1 << 9);
    ToggleTimer(timers, 3);
    EXPECT_EQ(EnabledMask(timers), 1 << 9);
    SetTimerEnabled(timers, 9, false);
    EXPECT_EQ(EnabledMask(timers), 0);
}

TEST(TimerCommands, NumbersOutsideOneToNineDoNothing) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    // Each real source gets an interval of 1, which differs from the 5 set below, so the last loop
    // notices a SetInterval that landed on one of them.
    for (int n = 1; n <= 9; ++n) {
        timers.SetInterval(n, 1);
    }
    int handled = 0;
    for (const int n : {0, 10, -1, 1000}) {
        SCOPED_TRACE(n);
        SetTimerEnabled(timers, n, true);
        ToggleTimer(timers, n);
        timers.SetInterval(n, 5);
        timers.SetRedrawStep(n, 1);
        timers.SetOnTimer(n, [&handled](std::int64_t) { ++handled; });
        timers.Deliver(n, 1);
        EXPECT_EQ(timers.Collect(n), 0);
        EXPECT_FALSE(timers.Enabled(n));
    }
    // Posts come from the pacing thread in its own time, so a count of 0 means something only
    // after a wait, here thirty intervals of 1 ms.
    std::this_thread::sleep_for(30ms);

    EXPECT_EQ(EnabledMask(timers), 0);
    EXPECT_EQ(dispatcher.TotalPosts(), 0);
    EXPECT_EQ(handled, 0);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(timers.Interval(n), 1);
    }
}
