/*
 * Runs whole commands on the engine and checks what they leave in the watch, its panel, its tick
 * source and the calls recorded by the fake host. A table covers commands against idle, running
 * and paused watches, each row on a fresh rig; the tests after it follow longer sequences, where
 * pausing, snapping and clearing build on what came before. The counter is moved by hand or steps
 * with each reading, so expected times are exact.
 */
#include <string>

#include "engine/EngineFixture.h"

namespace {

enum class From { Idle, Running, Paused };
using Command = TCommand;

// Holds the starting state, the command and what must be true afterwards. `ssc` is compared with
// both the SSC and the DMT colour; `lines` is 2 after a stop with time, for the STOP line and the
// rule under it.
struct Row {
    const char* name;
    From from;
    bool visible;
    Command command;
    // The watch after the command:
    bool running;
    bool hasTime;  // AccumulatedCount holds paused time
    TColor ssc;
    TColor ssi;
    TStartGlyph glyph;
    std::size_t lines;
};

constexpr TStartGlyph Start = TStartGlyph::Start;
constexpr TStartGlyph Pause = TStartGlyph::Pause;
// Not written by the command: the panel keeps the colour it was made with.
constexpr TColor kLeft = kUnwrittenColor;

// Start All turns a hidden watch's readouts lime without starting it, and stopping an idle watch
// writes no lines, as it has no time to record.
const Row kRows[] = {
    {"idle start", From::Idle, true, Command::StartPause, true, false, clLime, clAqua, Pause, 0},
    {"idle start-all", From::Idle, true, Command::StartAll, true, false, clLime, clAqua, Pause, 0},
    {"idle hidden start-all", From::Idle, false, Command::StartAll, false, false, clLime, kLeft,
     Start, 0},
    {"idle pause-all", From::Idle, true, Command::PauseAll, false, false, kLeft, clTeal, Start, 0},
    {"idle stop-all", From::Idle, true, Command::StopAll, false, false, clGreen, clTeal, Start, 0},
    {"running pause", From::Running, true, Command::StartPause, false, true, clLime, clTeal, Start,
     0},
    {"running stop", From::Running, true, Command::Stop, false, false, clGreen, clTeal, Start, 2},
    {"running start-all", From::Running, true, Command::StartAll, true, false, clLime, clAqua,
     Pause, 0},
    {"running pause-all", From::Running, true, Command::PauseAll, false, true, clLime, clTeal,
     Start, 0},
    {"running stop-all", From::Running, true, Command::StopAll, false, false, clGreen, clTeal,
     Start, 2},
    {"paused resume", From::Paused, true, Command::StartPause, true, true, clLime, clAqua, Pause,
     0},
    {"paused start-all", From::Paused, true, Command::StartAll, true, true, clLime, clAqua, Pause,
     0},
    {"paused hidden start-all", From::Paused, false, Command::StartAll, false, true, clLime, clTeal,
     Start, 0},
    {"paused pause-all", From::Paused, true, Command::PauseAll, false, true, clLime, clTeal, Start,
     0},
    {"paused stop-all", From::Paused, true, Command::StopAll, false, false, clGreen, clTeal, Start,
     2},
};

struct CommandRig : EngineRig {
    // Each reading moves the counter on by one millisecond, so a watch that was started and ticked
    // has time to record.
    CommandRig() { counter.Step = kSecond / 1000; }

    // Expects an idle watch: StartPause toggles, so the second call pauses what the first one
    // started.
    void Bring(int watch, From from) {
        if (from == From::Idle) {
            return;
        }
        engine.StartPause(watch);
        Tick(watch);
        if (from == From::Paused) {
            engine.StartPause(watch);
        }
    }
};

class WatchCommandsTest : public ::testing::Test, public CommandRig {};

TEST(WatchCommands, StateTable) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        CommandRig fresh;  // every row starts from a just-started program
        fresh.options.SetWatchShown(2, true);
        fresh.Bring(2, row.from);
        // Set only after the watch was brought to its state: starting a hidden watch shows it,
        // which would undo an earlier hiding.
        fresh.options.SetWatchShown(2, row.visible);

        fresh.engine.Run(row.command, 2);

        const TWatchState& w = fresh.engine.Watch(2);
        const FakeWatchPanel& p = fresh.panels[2];
        EXPECT_EQ(w.Running, row.running);
        EXPECT_EQ(fresh.host.TimerEnabled[2], row.running)
            << "tick source on exactly while running";
        // Time moves into AccumulatedCount at a pause, so a watch on its first run still has 0
        // there.
        EXPECT_EQ(w.AccumulatedCount != 0, row.hasTime);
        EXPECT_EQ(p.SSCColor, row.ssc);
        EXPECT_EQ(p.DMTColor, row.ssc);
        EXPECT_EQ(p.SSIColor, row.ssi);
        EXPECT_EQ(p.StartGlyph, row.glyph);
        EXPECT_EQ(p.StopSnapEnabled, row.running);
        EXPECT_EQ(w.Snapshots.size(), row.lines);
        // Start All also starts watch 1, which is visible from the outset, so each source is held
        // against its own watch rather than expected to be off.
        for (int n = 1; n <= kWatchCount; ++n) {
            EXPECT_EQ(fresh.host.TimerEnabled[n], fresh.engine.Watch(n).Running) << n;
        }
    }
}

// Starting watch 3 marks it as shown in the options, and the host notes that once. After it is
// hidden again the second StartPause pauses it, and no new entry may appear.
TEST_F(WatchCommandsTest, StartingAHiddenWatchShowsItsPanelAndPausingLeavesItHidden) {
    engine.StartPause(3);
    EXPECT_EQ(host.ShownPanels, std::vector<int>{3});

    options.SetWatchShown(3, false);
    engine.StartPause(3);
    EXPECT_EQ(host.ShownPanels, std::vector<int>{3});
    EXPECT_FALSE(options.WatchShown(3));
}

TEST_F(WatchCommandsTest, AtStartUpStartAllStartsOnlyTheVisibleWatch) {
    engine.StartAll();
    EXPECT_TRUE(engine.Watch(1).Running);
    for (int n = 2; n <= kWatchCount; ++n) {
        EXPECT_FALSE(engine.Watch(n).Running) << n;
        EXPECT_FALSE(host.TimerEnabled[n]) << n;
        EXPECT_EQ(panels[n].SSCColor, clLime) << "Start All turns every readout lime";
    }
}

TEST_F(WatchCommandsTest, PausedIntervalsNeverCount) {
    counter.Step = 0;
    engine.StartPause(1);  // opens at Now
    counter.Now += 3 * kSecond;
    Tick(1);  // latest tick: 3 s
    counter.Now += kSecond;
    engine.StartPause(1);  // the pause reads the counter at the command: 4 s
    EXPECT_EQ(engine.Watch(1).AccumulatedCount, 4 * kSecond);

    counter.Now += 100 * kSecond;
    // Resumes with 4 s kept; the 2 s up to Pause All make 6, and one second after Start All makes
    // 7, while the two gaps of 100 s are left out.
    engine.StartPause(1);
    counter.Now += 2 * kSecond;
    engine.PauseAll();
    EXPECT_EQ(engine.Watch(1).AccumulatedCount, 6 * kSecond);

    counter.Now += 100 * kSecond;
    engine.StartAll();
    counter.Now += kSecond;
    Tick(1);
    EXPECT_EQ(engine.Watch(1).ElapsedCount, 7 * kSecond);
}

// Ticks come a frame apart at best, and not at all for a watch off screen: whatever
// records or closes a time reads the counter at the command, and takes the ticks the
// source counted since its last hand-over.
TEST(WatchCommands, WhatIsRecordedIsTheTimeOfTheCommand) {
    const struct {
        const char* name;
        void (*command)(WatchEngine&);
        const char* line;  // where the recorded time shows; empty: in AccumulatedCount
    } rows[] = {
        {"snapshot", [](WatchEngine& e) { e.Snap(3); }, "= 00:00:03.250"},
        {"snapshot all", [](WatchEngine& e) { e.SnapAll(); }, "= 00:00:03.250"},
        {"pause", [](WatchEngine& e) { e.StartPause(3); }, ""},
        {"pause all", [](WatchEngine& e) { e.PauseAll(); }, ""},
        {"stop", [](WatchEngine& e) { e.Stop(3); }, "STOP     = 00:00:03.250"},
        {"stop all", [](WatchEngine& e) { e.StopAll(); }, "STOP     = 00:00:03.250"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EngineRig rig;
        rig.engine.StartPause(3);
        rig.counter.Now += 3 * EngineRig::kSecond;
        rig.Tick(3);  // the last hand-over: 3 s
        rig.counter.Now += EngineRig::kSecond / 4;
        // These ticks match the quarter second since the hand-over, but the recorded 3.25 s come
        // from the counter; the ticks only add to TickCount, and must do so once.
        rig.host.PendingTicks[3] = 250;
        const std::int64_t ticksBefore = rig.engine.Watch(3).TickCount;

        row.command(rig.engine);

        const TWatchState& w = rig.engine.Watch(3);
        EXPECT_EQ(w.TickCount, ticksBefore + 250);
        if (*row.line == '\0') {
            EXPECT_EQ(w.AccumulatedCount, 3 * EngineRig::kSecond + EngineRig::kSecond / 4);
        } else {
            ASSERT_FALSE(w.Snapshots.empty());
            // A stop adds a rule after its line, so the time is in the first line, not the last.
            EXPECT_NE(w.Snapshots.front().find(row.line), std::string::npos) << w.Snapshots.front();
        }
    }
}

// Only the panel captions go back to zero; the watch keeps its snapshot count of 2, so the next
// one is number 3.
TEST_F(WatchCommandsTest, StartAllOfAnUnpausedRunningWatchResetsLabelsButNotItsSeries) {
    engine.StartPause(1);
    Tick(1);
    engine.Snap(1);
    Tick(1);
    engine.Snap(1);
    ASSERT_EQ(panels[1].SeqCaption, "2");

    engine.StartAll();
    EXPECT_EQ(panels[1].SeqCaption, "0");
    EXPECT_EQ(panels[1].LastCaption, "00.00.00.000");
    Tick(1);
    engine.Snap(1);
    EXPECT_EQ(panels[1].SeqCaption, "3");
}

// The number is the watch, or -1 for a command on all; the flag is true after a snapshot and false
// after a stop. Stop All tells the viewer even though watch 4 was already stopped. With the
// automatic list off, none of the three commands does.
TEST_F(WatchCommandsTest, ViewerIsRefreshedWithTheArgumentsOfEachCaller) {
    using Calls = std::vector<std::pair<int, bool>>;
    engine.StartPause(4);
    Tick(4);
    engine.Snap(4);
    engine.SnapAll();
    engine.Stop(4);
    engine.StopAll();
    EXPECT_EQ(host.ShowSnapshotsCalls, (Calls{{4, true}, {-1, true}, {4, false}, {-1, false}}));

    host.ShowSnapshotsCalls.clear();
    options.SetAutoShowSnapList(false);
    engine.Snap(4);
    engine.SnapAll();
    engine.StopAll();
    EXPECT_TRUE(host.ShowSnapshotsCalls.empty());
}

TEST_F(WatchCommandsTest, ClearingRestartsTheSeries) {
    engine.StartPause(2);
    Tick(2);
    engine.Snap(2);
    Tick(2);
    engine.Snap(2);
    engine.ClearSnapshotList(2);
    EXPECT_TRUE(engine.Snapshots(2).empty());
    EXPECT_EQ(panels[2].SeqCaption, "2") << "clearing leaves the panel labels";

    // The watch kept running, so its time has grown; the zero difference found below therefore
    // shows a new reference.
    Tick(2);
    engine.Snap(2);
    ASSERT_EQ(engine.Snapshots(2).size(), 1U);
    EXPECT_EQ(engine.Snapshots(2)[0].substr(0, 11), "       1 = ");
    EXPECT_NE(engine.Snapshots(2)[0].find("<+00.00.00.000000>"), std::string::npos);
}

}  // namespace
