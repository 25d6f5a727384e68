#include "engine/CommandTable.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"

namespace {

struct CodeCase {
    std::int32_t code;
    const char* menuItem;  // "" when the code names no command
};

// The ends of each range and the codes just outside them.
constexpr CodeCase kCodes[] = {
    {0, "WatchAll1"},
    {1, "Watch12"},
    {3, "Watch32"},
    {8, "Watch82"},
    {9, ""},
    {10, ""},
    {99, ""},
    {100, ""},
    {101, "Watch11"},
    {105, "Watch51"},
    {108, "Watch81"},
    {109, ""},
    {110, "StartAll1"},
    {111, "PauseAll1"},
    {112, "StopAll1"},
    {113, ""},
    {199, ""},
    {200, ""},
    {-1, ""},
    {std::numeric_limits<std::int32_t>::min(), ""},
    {std::numeric_limits<std::int32_t>::max(), ""},
};

TEST(CommandTable, EachCodeNamesTheMenuItemOfItsCommand) {
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(c.code);
        const auto call = CommandOfCode(c.code);
        ASSERT_EQ(call.has_value(), *c.menuItem != '\0');
        if (call) {
            EXPECT_EQ(MenuItemName(*call->row, call->watch), c.menuItem);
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
