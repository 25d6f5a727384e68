#include "engine/CommandTable.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/EngineFixture.h"

namespace {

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

TEST(CommandTable, EachCodeNamesItsCommandAndWatch) {
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(c.code);
        const auto call = CommandOfCode(c.code);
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

class RunTest : public EngineTest {};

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

TEST_F(RunTest, SnapshotListCommandsGoToTheHost) {
    engine.Run(TCommand::ClearSnapshots, 3);
    EXPECT_EQ(host.ClearedLists, std::vector<int>{3});
    host.ClearedLists.clear();
    engine.Run(TCommand::ClearAllSnapshots, 0);
    EXPECT_EQ(host.ClearedLists, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    engine.Run(TCommand::ShowSnapshotList, 0);
    EXPECT_EQ(host.ShowSnapshotsCalls, (std::vector<std::pair<int, bool>>{{-1, true}}));
}

}  // namespace
