// What the GUI thread gets from the pacing thread: every millisecond of enabled time
// handed over once, at most one hand-over per frame while something is shown, none
// while nothing is, nothing of a source switched off since, and no backlog behind a
// slow handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/tick/TThreadTimers.h"
#include "engine/tick/TimerCommands.h"
#include "tick/QueueDispatcher.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kFrame = 16ms;

// Runs the GUI stand-in for `span`, draining every few milliseconds.
void DrainFor(QueueDispatcher& dispatcher, TThreadTimers& timers, Clock::duration span) {
    const auto start = Clock::now();
    while (Clock::now() - start < span) {
        dispatcher.Drain(timers);
        std::this_thread::sleep_for(2ms);
    }
    dispatcher.Drain(timers);
}

std::int64_t Ms(Clock::duration span) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

}  // namespace

TEST(TickDelivery, EveryMillisecondOfEnabledTimeIsHandedOverOnceAtMostOncePerFrame) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    timers.SetFrame(kFrame);
    std::array<std::int64_t, 10> ticks{};
    std::array<int, 10> handOvers{};
    // Steps 1 (Fastest), 7 (Normal) and 31 (Slowest), and 0: nothing shown.
    const std::array<std::int64_t, 10> steps{0, 1, 7, 31, 0, 1, 7, 31, 0, 7};
    for (int n = 1; n <= 9; ++n) {
        timers.SetInterval(n, 1);
        timers.SetRedrawStep(n, steps[n]);
        timers.SetOnTimer(n, [&ticks, &handOvers, n](std::int64_t t) {
            ticks[n] += t;
            ++handOvers[n];
        });
    }
    const auto enableStart = Clock::now();
    for (int n = 1; n <= 9; ++n) {
        timers.SetEnabled(n, true);
    }
    const auto enableEnd = Clock::now();

    DrainFor(dispatcher, timers, 400ms);
    const auto disableStart = Clock::now();
    for (int n = 1; n <= 9; ++n) {
        timers.SetEnabled(n, false);
    }
    const auto disableEnd = Clock::now();
    dispatcher.Drain(timers);

    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        // What was not handed over before the switch-off is there to collect, so the
        // sum is the enabled time, whatever was woken for.
        const std::int64_t total = ticks[n] + timers.Collect(n);
        EXPECT_GE(total, Ms(disableStart - enableEnd));
        EXPECT_LE(total, Ms(disableEnd - enableStart) + 1);
        EXPECT_EQ(handOvers[n], dispatcher.Drained(n)) << "a queued hand-over is never merged";
        if (steps[n] == 0) {
            EXPECT_EQ(dispatcher.Posts(n), 0) << "nothing shown: never woken for";
        } else {
            EXPECT_LE(dispatcher.Posts(n), Ms(disableEnd - enableStart) / Ms(kFrame) + 2);
            EXPECT_GE(dispatcher.Posts(n), 5) << "a stalled pacer";
        }
    }
}

TEST(TickDelivery, HandOversOfTheSameFrameComeTogether) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    timers.SetFrame(kFrame);
    for (const int n : {2, 5, 9}) {
        timers.SetInterval(n, 1);
        timers.SetRedrawStep(n, 1);
        timers.SetEnabled(n, true);
    }
    DrainFor(dispatcher, timers, 250ms);
    timers.SetEnabled(2, false);
    timers.SetEnabled(5, false);
    timers.SetEnabled(9, false);

    // One wake-up serves all three: each post of source 9 has one of source 2 beside it
    // (posted in the same round, so even a loaded machine keeps them close).
    const auto two = dispatcher.PostTimes(2);
    const auto nine = dispatcher.PostTimes(9);
    ASSERT_GE(nine.size(), 8U);
    int alone = 0;
    for (const auto& time : nine) {
        bool together = false;
        for (const auto& other : two) {
            together = together || (time - other < 2ms && other - time < 2ms);
        }
        alone += together ? 0 : 1;
    }
    EXPECT_LE(alone, 1) << "only the first may fall on either side of a frame boundary";
}

TEST(TickDelivery, AValueShownIsNeverOlderThanAFramePlusTheStep) {
    for (const std::int64_t step : {1, 7, 31}) {
        SCOPED_TRACE(step);
        QueueDispatcher dispatcher;
        TThreadTimers timers(dispatcher);
        timers.SetFrame(kFrame);
        timers.SetInterval(3, 1);
        timers.SetRedrawStep(3, step);
        timers.SetEnabled(3, true);
        DrainFor(dispatcher, timers, 450ms);
        timers.SetEnabled(3, false);

        const auto times = dispatcher.PostTimes(3);
        ASSERT_GE(times.size(), 10U);
        std::vector<Clock::duration> gaps;
        for (std::size_t k = 1; k < times.size(); ++k) {
            gaps.push_back(times[k] - times[k - 1]);
        }
        // The median, as a loaded machine (or a sanitizer) delays some wake-ups; a pacer
        // that skipped frames or waited a whole extra step would be late nearly every time.
        std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
        EXPECT_LE(gaps[gaps.size() / 2], kFrame + std::chrono::milliseconds(step) + 8ms);
    }
}

TEST(TickDelivery, QueuedHandOversOfASwitchedOffSourceAreNeverHandled) {
    for (const bool reenable : {false, true}) {
        SCOPED_TRACE(reenable ? "off then on again" : "off");
        QueueDispatcher dispatcher;
        TThreadTimers timers(dispatcher);
        timers.SetFrame(1ms);
        int handled = 0;
        timers.SetInterval(4, 1);
        timers.SetRedrawStep(4, 1);
        timers.SetOnTimer(4, [&handled](std::int64_t) { ++handled; });
        timers.SetEnabled(4, true);
        ASSERT_TRUE(dispatcher.WaitForPosts(4, 1, 2s));

        timers.SetEnabled(4, false);
        if (reenable) {
            // The new period's first hand-over is far away, so whatever is queued is old.
            timers.SetInterval(4, 60'000);
            timers.SetEnabled(4, true);
        }
        dispatcher.Drain(timers);

        EXPECT_GE(dispatcher.Drained(4), 1);
        EXPECT_EQ(handled, 0);
    }
}

TEST(TickDelivery, SettingTheStateASourceAlreadyHasChangesNothing) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    timers.SetFrame(1ms);
    int handled = 0;
    timers.SetInterval(2, 1);
    timers.SetRedrawStep(2, 1);
    timers.SetOnTimer(2, [&handled](std::int64_t) { ++handled; });
    timers.SetEnabled(2, true);
    ASSERT_TRUE(dispatcher.WaitForPosts(2, 1, 2s));

    // Still the same enable period: the hand-over already queued stays valid.
    timers.SetEnabled(2, true);
    SetTimerEnabled(timers, 2, true);
    dispatcher.Drain(timers);
    EXPECT_GE(handled, 1);
    EXPECT_EQ(handled, dispatcher.Drained(2));

    timers.SetInterval(5, 1);
    timers.SetRedrawStep(5, 1);
    timers.SetEnabled(5, false);
    SetTimerEnabled(timers, 5, false);
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(timers.Enabled(5));
    EXPECT_EQ(dispatcher.Posts(5), 0);
}

TEST(TickDelivery, ASlowHandlerFindsOneHandOverWaitingAndNoTickLost) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    timers.SetFrame(1ms);
    std::int64_t ticks = 0;
    int handled = 0;
    timers.SetInterval(1, 1);
    timers.SetRedrawStep(1, 1);
    timers.SetOnTimer(1, [&](std::int64_t t) {
        ticks += t;
        ++handled;
        std::this_thread::sleep_for(20ms);
    });
    const auto enabledAt = Clock::now();
    timers.SetEnabled(1, true);

    // One hand-over at a time, as an event loop would: at least 20 ms each.
    while (handled < 10 && Clock::now() - enabledAt < 10s) {
        if (!dispatcher.DeliverNext(timers)) {
            std::this_thread::sleep_for(1ms);
        }
    }
    const auto handledAt = Clock::now();

    EXPECT_EQ(handled, 10);
    EXPECT_LE(dispatcher.Posts(1), handled + 1) << "no backlog behind the handler";
    // Each hand-over brought the whole 20 ms or more that passed during the one before.
    EXPECT_GE(ticks, 9 * 20);
    EXPECT_LE(ticks, Ms(handledAt - enabledAt));
}
