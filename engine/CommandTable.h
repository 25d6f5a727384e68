#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/GlobalKey.h"

// The commands that menus, keys, panel and viewer buttons, the command message, the
// session bus and the global keys all run, through the command dispatcher.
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
    // The main window's key: a function key alone, a digit key with Ctrl; a watch's is
    // this key's number plus the watch number less one. The same key with Ctrl+Shift is
    // its key for the whole desktop.
    std::optional<TGlobalKey> key;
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
// The key of a command for one watch (0 for a command that takes none), if it has one.
std::optional<TGlobalKey> CommandKey(const TCommandRow& row, int watch);
// Every command with a key, each watch's separately: F1 … F8, F10 … F12, then the digits.
const std::vector<TCommandCall>& KeyedCommands();
