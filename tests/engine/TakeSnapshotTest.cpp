/*
 * Calls TakeSnapshot on a bare watch state with a fake panel, without an engine, and compares the
 * text lines and captions it leaves. The watch carries the series from call to call: its count
 * numbers the lines and its first snapshot is the reference for later differences, so the order of
 * calls within a test matters.
 */
#include "engine/TakeSnapshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/FakeWatchPanel.h"
#include "support/SnapshotListOf.h"

namespace {

constexpr std::int64_t kFrequency = 10'000'000;

class TakeSnapshotTest : public testing::Test {
protected:
    TakeSnapshotTest() {
        watch.Panel = &panel;
        // Texts no snapshot writes, so that a write that should not happen shows.
        panel.SeqCaption = "seq";
        panel.LastCaption = "last";
        panel.DiffCaption = "diff";
    }

    bool Snap(std::int64_t elapsed, bool IsStop = false) {
        watch.ElapsedCount = elapsed;
        return TakeSnapshot(watch, kFrequency, IsStop, RegionalSeparators{});
    }

    TWatchState watch;
    FakeWatchPanel panel;
};

TEST_F(TakeSnapshotTest, WorkedSeriesThenStopThenNewSeries) {
    ASSERT_TRUE(Snap(605'000'000));
    EXPECT_EQ(panel.DiffCaption, "diff") << "a first snapshot has no difference to show";
    ASSERT_TRUE(Snap(1'234'567'893));
    ASSERT_TRUE(Snap(37'234'567'893));
    EXPECT_EQ(panel.SeqCaption, "3");
    // The two captions reach milliseconds differently: 3723.4567893 s is rounded to .457, while
    // the difference to the first snapshot, 3723.4567893 - 60.5 = 3662.9567893 s, is truncated to
    // .956.
    EXPECT_EQ(panel.LastCaption, "01.02.03.457");
    EXPECT_EQ(panel.DiffCaption, "+01.01.02.956");

    ASSERT_TRUE(Snap(37'300'000'000, true));
    EXPECT_EQ(panel.SeqCaption, "4");
    EXPECT_EQ(panel.LastCaption, "01.02.10.000");
    EXPECT_EQ(panel.DiffCaption, "+01.01.09.500");
    EXPECT_EQ(watch.SnapshotCount, 4);
    EXPECT_EQ(
        LinesOf(watch.Snapshots),
        (Lines{
            "       1 = 00:01:00.500[     60.500000s]<+00.00.00.000000>(       605000000/10000000)",
            "       2 = 00:02:03.457[    123.456789s]<+00.01.02.956789>(      1234567893/10000000)",
            "       3 = 01:02:03.457[   3723.456789s]<+01.01.02.956789>(     37234567893/10000000)",
            "STOP     = 01:02:10.000[   3730.000000s]<+01.01.09.500000>(     37300000000/10000000)",
            "==========",
        }));

    // The stop step clears the count; the next run numbers from 1 with a new reference.
    watch.SnapshotCount = 0;
    // 2 s becomes the new reference, so the next snapshot at 3.5 s differs by 1.5 s and owes
    // nothing to the old 60.5 s.
    ASSERT_TRUE(Snap(20'000'000));
    ASSERT_TRUE(Snap(35'000'000));
    EXPECT_EQ(watch.Snapshots.size(), 7u);
    EXPECT_EQ(
        watch.Snapshots[5],
        "       1 = 00:00:02.000[      2.000000s]<+00.00.00.000000>(        20000000/10000000)");
    EXPECT_EQ(
        watch.Snapshots[6],
        "       2 = 00:00:03.500[      3.500000s]<+00.00.01.500000>(        35000000/10000000)");
    EXPECT_EQ(panel.DiffCaption, "+00.00.01.500");
}

// 90,000 s are 25 hours: the clock part wraps at a day and shows 01, while the seconds column
// keeps the full 90000. A stop with no snapshot before it is its own reference, so the difference
// is zero and its caption stays unwritten.
TEST_F(TakeSnapshotTest, StopWithoutSnapshotClosesAOneLineSeries) {
    ASSERT_TRUE(Snap(90'000 * kFrequency, true));
    EXPECT_EQ(
        LinesOf(watch.Snapshots),
        (Lines{
            "STOP     = 01:00:00.000[  90000.000000s]<+00.00.00.000000>(    900000000000/10000000)",
            "==========",
        }));
    EXPECT_EQ(panel.SeqCaption, "1");
    EXPECT_EQ(panel.LastCaption, "01.00.00.000");
    EXPECT_EQ(panel.DiffCaption, "diff");
}

// The line is recorded with a zero difference, but the caption for it is left alone, as for a
// first snapshot.
TEST_F(TakeSnapshotTest, PausedWatchRepeatsItsTime) {
    ASSERT_TRUE(Snap(605'000'000));
    ASSERT_TRUE(Snap(605'000'000));
    EXPECT_EQ(
        watch.Snapshots.back(),
        "       2 = 00:01:00.500[     60.500000s]<+00.00.00.000000>(       605000000/10000000)");
    EXPECT_EQ(panel.SeqCaption, "2");
    EXPECT_EQ(panel.DiffCaption, "diff");
}

// With no elapsed time even a stop adds no closing line, and the reference, preset to 123, stays.
TEST_F(TakeSnapshotTest, WatchWithoutTimeRecordsAndTouchesNothing) {
    watch.FirstSnapshotCount = 123;
    for (const bool IsStop : {false, true}) {
        EXPECT_FALSE(Snap(0, IsStop));
    }
    EXPECT_TRUE(watch.Snapshots.empty());
    EXPECT_EQ(watch.SnapshotCount, 0);
    EXPECT_EQ(watch.FirstSnapshotCount, 123);
    EXPECT_EQ(panel.SeqCaption, "seq");
    EXPECT_EQ(panel.LastCaption, "last");
    EXPECT_EQ(panel.DiffCaption, "diff");
}

}  // namespace
