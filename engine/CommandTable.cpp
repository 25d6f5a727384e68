#include "engine/CommandTable.h"

#include <iterator>

#include "engine/TWatchState.h"
#include "platform/CommandMessageProtocol.h"

namespace {

using namespace CommandMessage;

// clang-format off
constexpr TCommandRow kCommands[] = {
    {TCommand::StartPause,        kStartPauseBase, "Toggle",            "toggle",    true},
    {TCommand::Start,             std::nullopt,    "Start",             "start",     true},
    {TCommand::Pause,             std::nullopt,    "Pause",             "pause",     true},
    {TCommand::Stop,              std::nullopt,    "Stop",              "stop",      true},
    {TCommand::StartAll,          kStartAllCode,   "StartAll",          "start-all", false},
    {TCommand::PauseAll,          kPauseAllCode,   "PauseAll",          "pause-all", false},
    {TCommand::StopAll,           kStopAllCode,    "StopAll",           "stop-all",  false},
    {TCommand::Snap,              kSnapBase,       "Snapshot",          "snap",      true},
    {TCommand::SnapAll,           kSnapAllCode,    "SnapshotAll",       "snap all",  false},
    {TCommand::ShowSnapshotList,  std::nullopt,    "ShowSnapshotList",  "show",      false},
    {TCommand::ClearSnapshots,    std::nullopt,    "ClearSnapshots",    "clear",     true},
    {TCommand::ClearAllSnapshots, std::nullopt,    "ClearAllSnapshots", "clear-all", false},
};
// clang-format on

// CommandRow indexes the table by the command.
constexpr bool InCommandOrder() {
    for (std::size_t i = 0; i < std::size(kCommands); ++i) {
        if (static_cast<std::size_t>(kCommands[i].command) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InCommandOrder() &&
              std::size(kCommands) == static_cast<std::size_t>(TCommand::ClearAllSnapshots) + 1);

}  // namespace

const TCommandRow& CommandRow(TCommand command) {
    return kCommands[static_cast<std::size_t>(command)];
}

std::span<const TCommandRow> CommandRows() {
    return kCommands;
}

std::optional<TCommandCall> CommandOfCode(std::int32_t code) {
    for (const TCommandRow& row : kCommands) {
        if (!row.code) {
            continue;
        }
        if (!row.takesWatch && code == *row.code) {
            return TCommandCall{&row, 0};
        }
        // In 64 bits: a code near the 32-bit ends must not wrap into a watch number.
        const std::int64_t watch = std::int64_t{code} - *row.code;
        if (row.takesWatch && watch >= 1 && watch <= kWatchCount) {
            return TCommandCall{&row, static_cast<int>(watch)};
        }
    }
    return std::nullopt;
}

const TCommandRow* CommandOfBusMethod(std::string_view method) {
    for (const TCommandRow& row : kCommands) {
        if (row.busMethod == method) {
            return &row;
        }
    }
    return nullptr;
}
