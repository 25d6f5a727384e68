// What a source counts and when it is due, on fake time: the rules that let the pacing
// thread sleep until something is to be shown while no millisecond goes uncounted.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "engine/tick/FrameGrid.h"
#include "engine/tick/TTickSource.h"

using namespace std::chrono_literals;
using Time = TTickSource::Clock::time_point;

namespace {

const Time kStart = Time(1000s);

TTickSource Enabled(int intervalMs, std::int64_t step) {
    TTickSource source;
    source.SetInterval(intervalMs);
    source.SetRedrawStep(step);
    source.SetEnabled(true, kStart);
    return source;
}

}  // namespace

TEST(TickSource, CountsOneTickPerIntervalOfEnabledTimeAndHandsEachOverOnce) {
    const struct {
        int interval;
        std::chrono::microseconds collectAt[3];
        std::int64_t collected[3];
    } rows[] = {
        {1, {16'600us, 16'900us, 1'000'000us}, {16, 0, 984}},
        {1, {999us, 1'000us, 1'001us}, {0, 1, 0}},
        {0, {16'600us, 33'200us, 40'000us}, {16, 17, 7}},  // 0 counts as fast as 1 ms
        {-5, {5'000us, 5'000us, 9'999us}, {5, 0, 4}},      // negative intervals are 1
        {250, {249'000us, 1'000'000us, 1'250'000us}, {0, 4, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.interval);
        TTickSource source = Enabled(row.interval, 7);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(source.Collect(kStart + row.collectAt[k]), row.collected[k]) << k;
        }
    }
}

TEST(TickSource, SwitchingOffFreezesTheCountAndSwitchingOnStartsANewPeriod) {
    TTickSource source = Enabled(1, 7);
    EXPECT_EQ(source.Collect(kStart + 10ms), 10);
    EXPECT_TRUE(source.SetEnabled(false, kStart + 25ms));
    EXPECT_FALSE(source.SetEnabled(false, kStart + 30ms));
    EXPECT_EQ(source.Collect(kStart + 90ms), 15) << "up to the switch-off, not after";
    EXPECT_EQ(source.Collect(kStart + 95ms), 0);

    const std::uint64_t generation = source.Generation();
    EXPECT_TRUE(source.SetEnabled(true, kStart + 100ms));
    EXPECT_FALSE(source.SetEnabled(true, kStart + 101ms));
    EXPECT_EQ(source.Generation(), generation + 1);
    EXPECT_EQ(source.Collect(kStart + 103ms), 3);
}

TEST(TickSource, IsDueAtEachRedrawStepOnlyWhileOnAndShown) {
    TTickSource source = Enabled(1, 7);
    EXPECT_EQ(source.NextDue(), kStart + 7ms);

    source.Posted(kStart + 16ms);  // woken on the frame after: 16 ticks counted
    EXPECT_TRUE(source.AwaitingDelivery());
    EXPECT_EQ(source.NextDue(), kStart + 21ms) << "the next multiple of 7 after 16";

    source.SetRedrawStep(31);
    EXPECT_EQ(source.NextDue(), kStart + 31ms);

    source.SetRedrawStep(0);  // nothing of it on screen
    EXPECT_EQ(source.NextDue(), std::nullopt);
    EXPECT_EQ(source.Collect(kStart + 5s), 5000) << "still counted while not woken for";

    source.SetRedrawStep(7);  // on screen again
    EXPECT_EQ(source.NextDue(), kStart + 5005ms) << "due at once: the next step after 5000";

    source.SetEnabled(false, kStart + 6s);
    EXPECT_EQ(source.NextDue(), std::nullopt);
}

TEST(TickSource, WithALongIntervalTheStepCountsIntervals) {
    TTickSource source = Enabled(250, 3);
    EXPECT_EQ(source.NextDue(), kStart + 750ms);
    source.Posted(kStart + 760ms);
    EXPECT_EQ(source.NextDue(), kStart + 1500ms);
}

TEST(FrameGrid, DueTimesRoundUpToTheNextFrameBoundary) {
    const struct {
        std::chrono::nanoseconds time;
        std::chrono::nanoseconds frame;
        std::chrono::nanoseconds boundary;
    } rows[] = {
        {1000ms, 16ms, 1008ms},  // 63 frames are 1008 ms
        {1008ms, 16ms, 1008ms},  // on a boundary already
        {1008ms + 1ns, 16ms, 1024ms}, {1007ms, 16ms, 1008ms},      {5ms, 1ms, 5ms},
        {5500us, 1ms, 6ms},           {1234567ns, 0ms, 1234567ns},  // no frame: not rounded
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.time.count());
        EXPECT_EQ(RoundUpToFrame(Time(row.time), row.frame), Time(row.boundary));
    }
    // Sources due within one frame share its boundary, so one wake-up serves them.
    EXPECT_EQ(RoundUpToFrame(Time(1009ms), 16ms), RoundUpToFrame(Time(1023ms), 16ms));
}
