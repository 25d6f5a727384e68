// What scripts read back from the engine: the elapsed count as of the call, and every
// snapshot line as it is added.
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFixture.h"

namespace {

class ReadBackTest : public EngineTest {
protected:
    ReadBackTest() { counter.Step = kSecond / 1000; }

    // Running since a start at counter.Now, with `ticks` ticks of a millisecond each.
    void StartAndTick(int watch, int ticks) {
        engine.StartPause(watch);
        for (int i = 0; i < ticks; ++i) {
            Tick(watch);
        }
    }
};

struct Counts {
    bool running;
    std::int64_t accumulated, start, elapsed, lastElapsed, tickCount;
    bool operator==(const Counts&) const = default;
};

Counts CountsOf(const TWatchState& w) {
    return {w.Running,      w.AccumulatedCount, w.StartCount,
            w.ElapsedCount, w.LastElapsedCount, w.TickCount};
}

// A running watch is measured at the call, past its latest tick, without the reading
// being recorded; a paused or stopped one reads what a snapshot would record.
TEST_F(ReadBackTest, ElapsedCountNowMeasuresARunningWatchWithoutChangingIt) {
    StartAndTick(1, 3);
    StartAndTick(2, 2);
    engine.StartPause(2);  // paused with time
    StartAndTick(3, 2);
    engine.Stop(3);

    // Counter counts, one reading every 10,000: watch 1 started at 1,000 and the call
    // reads 181,000; watch 2 was paused at 40,000.
    const struct {
        int watch;
        bool measured;
        std::int64_t elapsed;
    } kCases[] = {{1, true, 180'000}, {2, false, 40'000}, {3, false, 0}, {4, false, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.watch);
        const TWatchState& w = engine.Watch(c.watch);
        const Counts before = CountsOf(w);
        const int readings = counter.Readings;

        const std::int64_t elapsed = engine.ElapsedCountNow(c.watch);

        EXPECT_EQ(CountsOf(w), before);
        EXPECT_EQ(counter.Readings - readings, c.measured ? 1 : 0);
        EXPECT_EQ(elapsed, c.elapsed);
        if (c.measured) {
            EXPECT_GT(elapsed, w.ElapsedCount);
        } else {
            EXPECT_EQ(elapsed, w.ElapsedCount);
        }
    }
}

// A resumed watch adds the new run to the time kept at the pause.
TEST_F(ReadBackTest, ElapsedCountNowOfAResumedWatchCountsBothRuns) {
    StartAndTick(1, 5);
    engine.StartPause(1);
    ASSERT_EQ(engine.Watch(1).AccumulatedCount, 70'000);  // six readings after the start
    counter.Now += 60 * kSecond;                          // paused for a minute
    engine.StartPause(1);
    const std::int64_t resumedAt = engine.Watch(1).StartCount;
    counter.Now = resumedAt + 2 * kSecond;
    counter.Step = 0;

    EXPECT_EQ(engine.ElapsedCountNow(1), 20'070'000);
}

TEST_F(ReadBackTest, ObserverHearsEveryAddedLineInOrder) {
    StartAndTick(2, 3);
    StartAndTick(5, 1);

    engine.Snap(2);
    engine.Snap(7);  // no time: no line
    engine.SnapAll();
    engine.Stop(5);

    const auto& two = engine.Snapshots(2);
    const auto& five = engine.Snapshots(5);
    ASSERT_EQ(two.size(), 2U);
    ASSERT_EQ(five.size(), 3U);
    const std::vector<std::pair<int, std::string>> expected = {{2, std::string(two[0])},
                                                               {2, std::string(two[1])},
                                                               {5, std::string(five[0])},
                                                               {5, std::string(five[1])},
                                                               {5, std::string(five[2])}};
    EXPECT_EQ(host.Lines, expected);
    EXPECT_EQ(five[2], "==========");
}

}  // namespace
