/*
 * Drives the engine's refresh step one call at a time, with the counter, the ticks and the watch's
 * state set by hand. A running watch with StartCount 0 gets its run opened, one with a nonzero
 * StartCount is measured, and a watch no longer running but with an open run has its time moved to
 * AccumulatedCount. Results are read from the watch and from the fake panel, which counts writes.
 * The last two tests go through ResetWatch, which ends a run.
 */
#include <cstdint>
#include <vector>

#include "engine/EngineFixture.h"

namespace {

class RefreshWatchTest : public EngineTest {
protected:
    TWatchState& w = engine.Watch(1);
    FakeWatchPanel& panel = panels[1];

    // A running watch whose run is open and whose elapsed count is exactly `elapsed`.
    void RunTo(std::int64_t elapsed) {
        // StartCount must not be 0, or the refresh would open a new run instead of measuring this
        // one. With Step 0 the reading is exactly Now, so the result is `elapsed` as long as
        // AccumulatedCount is 0.
        w.Running = true;
        w.StartCount = 5'000;
        counter.Now = 5'000 + elapsed;
        counter.Step = 0;
        engine.RefreshWatch(1, true, 0);
    }
};

// The first reading, 1,000, becomes the start and the second, 1,003, measures it: 700 kept + 3 =
// 703. Opening a run drops the old tick count of 41 before the one tick handed over is added.
TEST_F(RefreshWatchTest, FirstCallOpensTheRunBetweenTwoReadings) {
    w.Running = true;
    w.AccumulatedCount = 700;
    w.TickCount = 41;
    counter.Now = 1'000;
    counter.Step = 3;

    engine.RefreshWatch(1, false, 1);

    EXPECT_EQ(w.StartCount, 1'000);
    EXPECT_EQ(w.TickCount, 1);
    EXPECT_EQ(w.ElapsedCount, 703);
    EXPECT_EQ(w.LastElapsedCount, 703);
    EXPECT_EQ(counter.Readings, 2);
}

// The running total decides, not the single hand-over: with divisor 7, totals of 16, 32, 48 and 64
// each pass a further multiple of 7 and draw once, however many multiples lie between.
TEST_F(RefreshWatchTest, RedrawsWhenAHandOverPassesADivisorTickOrWhenForced) {
    struct Case {
        std::int32_t divisor;
        std::vector<std::int64_t> handOvers;  // ticks in each, after a forced start
        int expectedRedraws;
    };
    const std::vector<std::int64_t> twentySingles(20, 1);
    const Case cases[] = {
        {1, twentySingles, 1 + 20},   {7, twentySingles, 1 + 2},  // ticks 7 and 14
        {7, {16, 16, 16, 16}, 1 + 4},  // every frame passes a seventh tick
        {31, {16, 16}, 1 + 1},         // 32 passes 31
        {31, {10, 10, 10}, 1},         // 30 does not
        {7, {0, 0, 3, 0, 4}, 1 + 1},   // empty hand-overs draw nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "divisor " << c.divisor << ", " << c.handOvers.size() << " hand-overs");
        options.SetRefreshDivisor(c.divisor);
        w = TWatchState{};
        w.Panel = &panel;
        w.Running = true;
        panel.SSCWrites = 0;
        counter.Step = 1;
        engine.RefreshWatch(1, true, 0);  // a start draws at once
        for (const std::int64_t ticks : c.handOvers) {
            engine.RefreshWatch(1, false, ticks);
        }
        EXPECT_EQ(panel.SSCWrites, c.expectedRedraws);
    }
}

// Passing the limit takes 2,000,000,001 off the count, so 1,999,999,990 + 16 = 2,000,000,006
// becomes 5. The limit itself still stands as a count.
TEST_F(RefreshWatchTest, TickCountWrapsAfterPassingTwoBillion) {
    RunTo(kSecond);
    w.TickCount = 1'999'999'999;
    engine.RefreshWatch(1, false, 1);
    EXPECT_EQ(w.TickCount, 2'000'000'000);
    panel.SSCWrites = 0;
    engine.RefreshWatch(1, false, 1);  // counts to 2,000,000,001 and draws by it, then wraps
    EXPECT_EQ(w.TickCount, 0);
    EXPECT_EQ(panel.SSCWrites, 2'000'000'001 % 7 == 0 ? 1 : 0);
    engine.RefreshWatch(1, false, 1);
    EXPECT_EQ(w.TickCount, 1);

    w.TickCount = 1'999'999'990;
    engine.RefreshWatch(1, false, 16);  // a frame's hand-over across the limit
    EXPECT_EQ(w.TickCount, 5);
}

// One count is a tenth of a microsecond and the fraction is cut off: 9 counts past the second show
// nothing, 10 show one microsecond. The digits carry 1,000,000 on top, so 12.5 s gives 1,500,000;
// the clock takes its time in days.
TEST_F(RefreshWatchTest, SubSecondDigitsTruncateTheElapsedSecond) {
    struct Case {
        std::int64_t elapsed;
        std::int32_t dmt;
        double shownSeconds;  // the clock gets the time the digits show, in whole microseconds
    };
    for (const Case c :
         {Case{0, 1'000'000, 0.0}, Case{3 * kSecond, 1'000'000, 3.0},
          Case{125 * kSecond / 10, 1'500'000, 12.5}, Case{kSecond - 1, 1'999'999, 0.999999},
          Case{kSecond + 10, 1'000'001, 1.000001}, Case{kSecond + 9, 1'000'000, 1.0}}) {
        SCOPED_TRACE(c.elapsed);
        RunTo(c.elapsed);
        EXPECT_EQ(panel.DMTValue, c.dmt);
        EXPECT_DOUBLE_EQ(panel.SSCTime, c.shownSeconds / 86'400.0);
    }
}

// LastDayShown keeps the full day number while the label gets its last four digits, so day 10,000
// is written as 0000 yet remembered as 10,000.
TEST_F(RefreshWatchTest, DayLabelShowsTheLastFourDigitsOnlyWhenTheDayChanges) {
    const std::int64_t day = kSecond * 86400;
    RunTo(day / 2);
    EXPECT_EQ(panel.DayDigitsWrites, 0) << "day 0 equals the initial LastDayShown";
    EXPECT_EQ(panel.DayDigits, kUnwrittenText);

    for (const auto& [days, digits] : {std::pair<std::int64_t, const char*>{1, "0001"},
                                       {12, "0012"},
                                       {9999, "9999"},
                                       {10000, "0000"},
                                       {12345, "2345"}}) {
        RunTo(days * day + 1);
        EXPECT_EQ(panel.DayDigits, digits);
        EXPECT_EQ(w.LastDayShown, days);
    }
    const int writes = panel.DayDigitsWrites;
    engine.RefreshWatch(1, false, 1);
    EXPECT_EQ(panel.DayDigitsWrites, writes);
    EXPECT_GE(panel.SSCTime, 12345.0) << "a run longer than a day hands the clock whole days";
}

// Clearing Running while the run is open makes the next refresh close it with the 2 s of the
// latest tick. Resumed at 50 s and read again a quarter second later, the watch has 2.25 s.
TEST_F(RefreshWatchTest, PauseKeepsTheLatestTickAndColoursOnlyOnDivisorOrForce) {
    RunTo(2 * kSecond);
    counter.Now += kSecond;  // time passes after the latest tick
    w.Running = false;
    w.TickCount = 3;  // not a divisor tick
    panel.SSIColor = clAqua;
    const int draws = panel.SSCWrites;

    engine.RefreshWatch(1, false, 1);

    EXPECT_EQ(w.AccumulatedCount, 2 * kSecond);
    EXPECT_EQ(w.StartCount, 0);
    EXPECT_EQ(panel.SSIColor, clAqua) << "an unforced pause step off the divisor leaves SSI";
    EXPECT_EQ(panel.SSCWrites, draws) << "a pause never redraws the readouts";

    w.Running = true;
    counter.Now = 50 * kSecond;
    counter.Step = kSecond / 4;
    engine.RefreshWatch(1, true, 0);
    EXPECT_EQ(w.ElapsedCount, 2 * kSecond + kSecond / 4) << "the paused interval never counts";
}

// Neither running nor holding an open run, the watch ignores even a forced call, and the ticks
// handed over are not counted.
TEST_F(RefreshWatchTest, IdleWatchIsLeftAlone) {
    for (bool force : {false, true}) {
        engine.RefreshWatch(1, force, 5);
    }
    EXPECT_EQ(counter.Readings, 0);
    EXPECT_EQ(w.TickCount, 0);
    EXPECT_EQ(panel.SSCWrites, 0);
}

// The second argument is true when all watches are being stopped; with false the reset tells the
// viewer itself.
TEST_F(RefreshWatchTest, ResetOfANeverRunWatchWritesNoLineButTurnsThePanelGreen) {
    engine.ResetWatch(1, false);
    EXPECT_TRUE(w.Snapshots.empty());
    EXPECT_EQ(w.ElapsedCount, 0);
    EXPECT_EQ(w.AccumulatedCount, 0);
    EXPECT_EQ(panel.SSCColor, clGreen);
    EXPECT_EQ(panel.DMTColor, clGreen);
    EXPECT_EQ(panel.SSIColor, clTeal);
    EXPECT_EQ(panel.StopSnapEnabled, false);
    EXPECT_EQ(host.ShowSnapshotsCalls, (std::vector<std::pair<int, bool>>{{1, false}}));
}

// The reset reads the counter and collects the source's pending ticks: 1 s + 0.5 s gives 1.5 s,
// and 5 + 3 ticks give 8.
TEST_F(RefreshWatchTest, ResetTakesAFinalReadingAndWritesTheStopLine) {
    RunTo(kSecond);
    w.TickCount = 5;
    host.PendingTicks[1] = 3;  // counted since the last hand-over
    counter.Now += kSecond / 2;
    engine.ResetWatch(1, true);

    ASSERT_EQ(w.Snapshots.size(), 2U);
    EXPECT_EQ(w.Snapshots[0].substr(0, 23), "STOP     = 00:00:01.500");
    EXPECT_EQ(w.Snapshots[1], "==========");
    EXPECT_EQ(w.ElapsedCount, 0);
    EXPECT_EQ(w.SnapshotCount, 0);
    EXPECT_FALSE(w.Running);
    EXPECT_EQ(w.TickCount, 8) << "takes the ticks counted so far; the next run resets them";
    EXPECT_TRUE(host.ShowSnapshotsCalls.empty()) << "Stop All refreshes the viewer once itself";
    EXPECT_EQ(panel.DMTValue, 1'500'000) << "the final time stays on the readouts";
}

}  // namespace
