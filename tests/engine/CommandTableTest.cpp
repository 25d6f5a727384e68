/*
 * Checks the path from a number, a bus method name or a key to a command, and on to the engine
 * that runs it. The first tests only look things up in the command table; the dispatcher tests
 * then run codes and commands against the fixture's engine and read the watches' state, before and
 * after closing. The rest cover how the options tell their observers of changes, and commands
 * given straight to the engine, whose effects the fake host records.
 */
#include "engine/CommandTable.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/CommandDispatcher.h"
#include "engine/EngineFixture.h"

namespace {

// Pairs a code with what the lookup must give. The watch is compared only when a command is found,
// so the 0 in rows without one is a filler.
struct CodeCase {
    std::int32_t code;
    std::optional<TCommand> command;  // none when the code names no command
    int watch;
};

// The ends of each range and the codes just outside them.
constexpr CodeCase kCodes[] = {
    {0, TCommand::SnapAll, 0},
    {1, TCommand::Snap, 1},
    {3, TCommand::Snap, 3},
    {8, TCommand::Snap, 8},
    {9, std::nullopt, 0},
    {10, std::nullopt, 0},
    {99, std::nullopt, 0},
    {100, std::nullopt, 0},
    {101, TCommand::StartPause, 1},
    {105, TCommand::StartPause, 5},
    {108, TCommand::StartPause, 8},
    {109, std::nullopt, 0},
    {110, TCommand::StartAll, 0},
    {111, TCommand::PauseAll, 0},
    {112, TCommand::StopAll, 0},
    {113, std::nullopt, 0},
    {199, std::nullopt, 0},
    {200, std::nullopt, 0},
    {-1, std::nullopt, 0},
    {std::numeric_limits<std::int32_t>::min(), std::nullopt, 0},
    {std::numeric_limits<std::int32_t>::max(), std::nullopt, 0},
};

// Codes 1 to 8 are the watch number itself and 101 to 108 are the watch plus 100, so 105 is
// StartPause of watch 5; the commands for all watches carry watch 0.
TEST(CommandTable, EachCodeNamesItsCommandAndWatch) {
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(c.code);
        const auto call = CommandOfCode(c.code);
        // Stops the test at a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(call.has_value(), c.command.has_value());
        if (call) {
            EXPECT_EQ(call->row->command, *c.command);
            EXPECT_EQ(call->watch, c.watch);
        }
    }
}

TEST(CommandTable, BusMethodsAreCaseSensitiveAndReadMethodsAreNoCommands) {
    ASSERT_NE(CommandOfBusMethod("Toggle"), nullptr);
    EXPECT_EQ(CommandOfBusMethod("Toggle")->command, TCommand::StartPause);
    EXPECT_EQ(CommandOfBusMethod("ClearSnapshots")->command, TCommand::ClearSnapshots);
    EXPECT_TRUE(CommandOfBusMethod("ClearSnapshots")->takesWatch);
    EXPECT_FALSE(CommandOfBusMethod("ClearAllSnapshots")->takesWatch);
    for (const char* method : {"toggle", "IsRunning", "GetElapsed", ""}) {
        EXPECT_EQ(CommandOfBusMethod(method), nullptr) << method;
    }
}

// The window's keys and the desktop's come from the one table: F1 … F8 start or pause a
// watch, F10 … F12 act on all, the digits take snapshots, and nothing is on F9 or Stop.
TEST(CommandTable, KeysOfTheCommands) {
    using Kind = TGlobalKey::Kind;
    struct KeyCase {
        TCommand command;
        int watch;
        std::optional<TGlobalKey> key;
    };
    const KeyCase cases[] = {
        {TCommand::StartPause, 1, TGlobalKey{Kind::Function, 1}},
        {TCommand::StartPause, 8, TGlobalKey{Kind::Function, 8}},
        {TCommand::StartAll, 0, TGlobalKey{Kind::Function, 10}},
        {TCommand::PauseAll, 0, TGlobalKey{Kind::Function, 11}},
        {TCommand::StopAll, 0, TGlobalKey{Kind::Function, 12}},
        {TCommand::Snap, 1, TGlobalKey{Kind::Digit, 1}},
        {TCommand::Snap, 8, TGlobalKey{Kind::Digit, 8}},
        {TCommand::SnapAll, 0, TGlobalKey{Kind::Digit, 0}},
        {TCommand::StartPause, 9, std::nullopt},
        {TCommand::StartPause, 0, std::nullopt},
        {TCommand::Stop, 1, std::nullopt},
        {TCommand::ShowSnapshotList, 0, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command) * 100 + c.watch);
        EXPECT_EQ(CommandKey(CommandRow(c.command), c.watch), c.key);
    }

    std::vector<TGlobalKey> keyed;
    for (const TCommandCall& call : KeyedCommands()) {
        keyed.push_back(*CommandKey(*call.row, call.watch));
    }
    // Eight StartPause keys, three for commands on all watches, eight Snap digits and the digit 0
    // make 20.
    ASSERT_EQ(keyed.size(), 20U);
    EXPECT_EQ(keyed.front(), (TGlobalKey{Kind::Function, 1}));
    EXPECT_EQ(keyed.back(), (TGlobalKey{Kind::Digit, 0}));
    // Compares each pair once, 190 pairs for 20 keys.
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        for (std::size_t j = i + 1; j < keyed.size(); ++j) {
            EXPECT_FALSE(keyed[i] == keyed[j]) << i << " and " << j << " share a key";
        }
    }
}

class DispatcherTest : public EngineTest {
protected:
    CommandDispatcher commands{engine};
};

TEST_F(DispatcherTest, RunsWhatTheCommandMessageAndTheTableName) {
    // 103 is StartPause of watch 3; the StopAll below must reach the same watch.
    EXPECT_TRUE(commands.RunCode(103));
    EXPECT_TRUE(engine.Watch(3).Running);
    EXPECT_FALSE(commands.RunCode(109));
    EXPECT_FALSE(commands.Run(TCommand::StartPause, 0)) << "a command of one watch needs one";
    EXPECT_FALSE(commands.Run(TCommand::Snap, 9));
    EXPECT_TRUE(commands.Run(TCommand::StopAll, 42)) << "a command of all ignores the watch";
    EXPECT_FALSE(engine.Watch(3).Running);
}

// Watch 1 is started before closing so that a StopAll slipping through would show; the empty
// snapshot list does the same for the snap commands. The second Close must stay silent, which
// leaves the count at 1.
TEST_F(DispatcherTest, NothingRunsOnceClosedAndTheDoorsAreTold) {
    int told = 0;
    commands.AddAvailabilityListener([&] { ++told; });
    commands.Run(TCommand::StartPause, 1);
    commands.Close();
    commands.Close();
    EXPECT_EQ(told, 1);
    for (const TCommandRow& row : CommandRows()) {
        EXPECT_FALSE(commands.MayRun(row.command, 1)) << row.clientWord;
        EXPECT_FALSE(commands.Run(row.command, 1)) << row.clientWord;
    }
    EXPECT_FALSE(commands.RunCode(112));
    EXPECT_TRUE(engine.Watch(1).Running);
    EXPECT_TRUE(engine.Snapshots(1).empty());
}

// Three of the five setters change something: the toolbar is already on and there is no watch 9.
// The divisor 0 is raised to 1, which still counts as a change. For 50 percent, half of 255 is
// 127.5 and the expected blend value drops the fraction.
TEST(Options, ChangesAreToldOnceAndOutOfRangeValuesAreKeptInRange) {
    struct Recorder final : IOptionsObserver {
        std::vector<TOption> told;
        void OptionChanged(TOption option) override { told.push_back(option); }
    } recorder;
    TOptions options;
    options.AddObserver(&recorder);
    options.SetToolbar(true);  // already so
    options.SetWatchShown(9, true);
    options.SetWatchShown(2, true);
    options.SetRefreshDivisor(0);
    options.SetTransparentPercent(50);
    EXPECT_EQ(recorder.told, (std::vector<TOption>{TOption::WatchShown, TOption::RefreshDivisor,
                                                   TOption::Transparent}));
    EXPECT_EQ(options.RefreshDivisor(), 1);
    EXPECT_EQ(options.AlphaBlendValue(), 127);
    options.RemoveObserver(&recorder);
    // This is a real change, so the unchanged count shows that the observer was removed.
    options.SetToolbar(false);
    EXPECT_EQ(recorder.told.size(), 3U);
}

class RunTest : public EngineTest {};

// Unlike StartPause, neither command toggles: a second Start leaves the watch running.
TEST_F(RunTest, StartAndPauseActOnlyWhenTheyChangeTheState) {
    engine.Run(TCommand::Pause, 1);
    EXPECT_FALSE(engine.Watch(1).Running);
    engine.Run(TCommand::Start, 1);
    EXPECT_TRUE(engine.Watch(1).Running);
    engine.Run(TCommand::Start, 1);
    EXPECT_TRUE(engine.Watch(1).Running);
    engine.Run(TCommand::Pause, 1);
    EXPECT_FALSE(engine.Watch(1).Running);
    EXPECT_FALSE(host.TimerEnabled[1]);
}

// A clear is told even for a list that holds no lines, and clearing all is told watch by watch
// from 1 to 8.
TEST_F(RunTest, SnapshotListCommandsAreToldToTheViews) {
    engine.Run(TCommand::ClearSnapshots, 3);
    EXPECT_EQ(host.ClearedLists, std::vector<int>{3});
    host.ClearedLists.clear();
    engine.Run(TCommand::ClearAllSnapshots, 0);
    EXPECT_EQ(host.ClearedLists, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    engine.Run(TCommand::ShowSnapshotList, 0);
    EXPECT_EQ(host.ShowSnapshotsCalls, (std::vector<std::pair<int, bool>>{{0, true}}));
}

}  // namespace
