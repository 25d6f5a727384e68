// What the GUI thread gets from the workers: every tick of an enabled source once,
// nothing of a source switched off since, and never a wait on a slow handler.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "engine/tick/TThreadTimers.h"
#include "engine/tick/TimerCommands.h"
#include "tick/QueueDispatcher.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Runs the GUI stand-in for `span`, draining every few milliseconds; returns the real span.
Clock::duration DrainFor(QueueDispatcher& dispatcher, const TThreadTimers& timers,
                         Clock::duration span) {
    const auto start = Clock::now();
    while (Clock::now() - start < span) {
        dispatcher.Drain(timers);
        std::this_thread::sleep_for(2ms);
    }
    dispatcher.Drain(timers);
    return Clock::now() - start;
}

}  // namespace

TEST(TickDelivery, EveryTickOfAnEnabledSourceRunsItsOwnHandlerExactlyOnce) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    std::array<int, 10> handled{};
    const auto enabledAt = Clock::now();
    for (int n = 1; n <= 9; ++n) {
        timers.SetInterval(n, 1);
        timers.SetOnTimer(n, [&handled, n] { ++handled[n]; });
        timers.SetEnabled(n, true);
    }

    DrainFor(dispatcher, timers, 300ms);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - enabledAt);

    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(handled[n], dispatcher.Drained(n));  // neither merged nor dropped
        // Paced on the 1 ms grid: never more ticks than grid points passed (the first
        // may come within the first millisecond), and no worker stalled (generous for a
        // loaded machine).
        EXPECT_LE(handled[n], ms.count() + 1);
        EXPECT_GE(handled[n], 30);
    }
}

TEST(TickDelivery, QueuedTicksOfASwitchedOffSourceAreNeverHandled) {
    for (const bool reenable : {false, true}) {
        SCOPED_TRACE(reenable ? "off then on again" : "off");
        QueueDispatcher dispatcher;
        TThreadTimers timers(dispatcher);
        int handled = 0;
        timers.SetInterval(4, 1);
        timers.SetOnTimer(4, [&handled] { ++handled; });
        timers.SetEnabled(4, true);
        ASSERT_TRUE(dispatcher.WaitForPosts(4, 5, 2s));

        timers.SetEnabled(4, false);
        if (reenable) {
            // The new period's first tick is far away, so whatever is queued is old.
            timers.SetInterval(4, 60'000);
            timers.SetEnabled(4, true);
        }
        dispatcher.Drain(timers);

        EXPECT_GE(dispatcher.Drained(4), 5);
        EXPECT_EQ(handled, 0);
    }
}

TEST(TickDelivery, SettingTheStateASourceAlreadyHasChangesNothing) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    int handled = 0;
    timers.SetInterval(2, 1);
    timers.SetOnTimer(2, [&handled] { ++handled; });
    timers.SetEnabled(2, true);
    ASSERT_TRUE(dispatcher.WaitForPosts(2, 5, 2s));

    // Still the same enable period: the ticks already queued stay valid.
    timers.SetEnabled(2, true);
    SetTimerEnabled(timers, 2, true);
    dispatcher.Drain(timers);
    EXPECT_GE(handled, 5);
    EXPECT_EQ(handled, dispatcher.Drained(2));

    timers.SetInterval(5, 1);
    timers.SetEnabled(5, false);
    SetTimerEnabled(timers, 5, false);
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(timers.Enabled(5));
    EXPECT_EQ(dispatcher.Posts(5), 0);
}

TEST(TickDelivery, ASlowHandlerDoesNotSlowTheWorkers) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    int handled = 0;
    timers.SetInterval(1, 1);
    timers.SetOnTimer(1, [&handled] {
        ++handled;
        std::this_thread::sleep_for(5ms);
    });
    timers.SetEnabled(1, true);

    // One tick at a time, as an event loop would: at least 5 ms each.
    const auto start = Clock::now();
    while (handled < 60 && Clock::now() - start < 10s) {
        if (!dispatcher.DeliverNext(timers)) {
            std::this_thread::sleep_for(1ms);
        }
    }

    // Meanwhile the 1 ms worker went on posting; one that waited for the handler
    // would have posted at most one tick more than were handled.
    EXPECT_EQ(handled, 60);
    EXPECT_GT(dispatcher.Posts(1), 2 * handled);
}
