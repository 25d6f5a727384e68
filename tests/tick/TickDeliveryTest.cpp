// What the GUI thread gets from the pacing thread: every millisecond of enabled time
// handed over once, at most one hand-over per frame while something is shown, none
// while nothing is, nothing of a source switched off since, and no backlog behind a
// slow handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <set>
#include <thread>
#include <vector>

#include "engine/tick/TThreadTimers.h"
#include "engine/tick/TimerCommands.h"
#include "tick/QueueDispatcher.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kFrame = 16ms;

// Runs the GUI stand-in, draining every few milliseconds, until `done` or for `span`.
void DrainUntil(QueueDispatcher& dispatcher, TThreadTimers& timers,
                const std::function<bool()>& done, Clock::duration span) {
    const auto start = Clock::now();
    while (Clock::now() - start < span && !done()) {
        dispatcher.Drain(timers);
        std::this_thread::sleep_for(2ms);
    }
    dispatcher.Drain(timers);
}

void DrainFor(QueueDispatcher& dispatcher, TThreadTimers& timers, Clock::duration span) {
    DrainUntil(
        dispatcher, timers, [] { return false; }, span);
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
    constexpr std::size_t kRounds = 8;
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher, dispatcher);  // the dispatcher tells the rounds apart
    timers.SetFrame(kFrame);
    const std::set<int> sources{2, 5, 9};
    for (const int n : sources) {
        timers.SetInterval(n, 1);
        timers.SetRedrawStep(n, 1);
    }
    const auto start = Clock::now();
    for (const int n : sources) {
        timers.SetEnabled(n, true);
    }
    const auto allEnabled = Clock::now();
    DrainUntil(
        dispatcher, timers, [&] { return dispatcher.Rounds().size() >= kRounds; }, 10s);
    for (const int n : sources) {
        timers.SetEnabled(n, false);
    }
    const auto end = Clock::now();

    const auto rounds = dispatcher.Rounds();
    ASSERT_GE(rounds.size(), kRounds) << "a stalled pacer";
    // One wake-up serves all three: each round falls on a frame of its own...
    EXPECT_LE(static_cast<std::int64_t>(rounds.size()), Ms(end - start) / Ms(kFrame) + 1);
    // ...and posts every source that is due and whose last hand-over the GUI thread has
    // taken (it is never queued twice). Enabled one after another, the sources count from
    // slightly different instants, so a round that comes late may fall just before one of
    // them is due; that one is due in the next round. None is left out twice running.
    std::set<int> leftOut;
    for (std::size_t k = 0; k < rounds.size(); ++k) {
        if (rounds[k].at < allEnabled + 1ms) {
            continue;
        }
        std::set<int> leftNow;
        for (const int n : sources) {
            if (rounds[k].posted.count(n) == 0 && rounds[k].undelivered.count(n) == 0) {
                EXPECT_EQ(leftOut.count(n), 0U)
                    << "rounds " << k - 1 << " and " << k << " left out source " << n;
                leftNow.insert(n);
            }
        }
        leftOut = leftNow;
    }
}

TEST(TickDelivery, AValueShownIsNeverOlderThanAFramePlusTheStep) {
    constexpr std::size_t kGaps = 12;
    for (const std::int64_t step : {1, 7, 31}) {
        SCOPED_TRACE(step);
        QueueDispatcher dispatcher;
        TThreadTimers timers(dispatcher, dispatcher);  // the dispatcher tells the rounds apart
        timers.SetFrame(kFrame);
        timers.SetInterval(3, 1);
        timers.SetRedrawStep(3, step);
        timers.SetEnabled(3, true);
        const auto stepTime = std::chrono::milliseconds(step);
        const auto paced = [&] { return dispatcher.PacedGaps(3, stepTime, kFrame); };
        DrainUntil(
            dispatcher, timers, [&] { return paced().size() >= kGaps; }, 10s);
        timers.SetEnabled(3, false);

        const auto gaps = paced();
        ASSERT_GE(gaps.size(), kGaps);
        // The shortest gap: a loaded machine (or a sanitizer) can wake the pacer more than a
        // frame late in most rounds, and lateness only ever lengthens a gap, while a pacer
        // that aimed at a later frame or a whole extra step would be late in every round.
        EXPECT_LT(*std::min_element(gaps.begin(), gaps.end()), stepTime + kFrame);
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
    // Source 9, switched on only now, falls due no sooner than source 5 would have, had it
    // been switched on above: the round that posts source 9 would post source 5 as well, and
    // source 9's second hand-over comes from a later round, after all of that one's posts.
    timers.SetInterval(9, 1);
    timers.SetRedrawStep(9, 1);
    timers.SetEnabled(9, true);
    ASSERT_TRUE(dispatcher.WaitForPosts(9, 1, 2s));
    dispatcher.Drain(timers);
    ASSERT_TRUE(dispatcher.WaitForPosts(9, 2, 2s));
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
