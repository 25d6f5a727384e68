#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The commands that menus, keys, panel buttons, the command message and the session
// bus all run, through WatchEngine::Run.
enum class TCommand {
    StartPause,
    Start,  // StartPause only if the watch is not running
    Pause,  // StartPause only if the watch is running
    Stop,
    StartAll,
    PauseAll,
    StopAll,
    Snap,
    SnapAll,
    ShowSnapshotList,
    ClearSnapshots,
    ClearAllSnapshots,
};

// One command named once for every front door.
struct TCommandRow {
    TCommand command;
    // The command message's code: a watch's is this base plus the watch number.
    std::optional<std::int32_t> code;
    std::string_view busMethod;
    // stopwatch-send's word, followed by the watch number in a watch's command.
    std::string_view clientWord;
    bool takesWatch;
};

// A command together with the watch it is for (0 when it takes none).
struct TCommandCall {
    const TCommandRow* row;
    int watch;
};

const TCommandRow& CommandRow(TCommand command);
// Every command, in the order of TCommand.
std::span<const TCommandRow> CommandRows();
// The command that the command message's code names, if any.
std::optional<TCommandCall> CommandOfCode(std::int32_t code);
const TCommandRow* CommandOfBusMethod(std::string_view method);
