/*
 * Holds the commands in one constant table and answers lookups by command, message code, bus
 * method and key. CommandRow indexes the table directly, while the searches by code and by bus
 * method walk it row by row. Rows are handed out as pointers or references into the table, which
 * lasts as long as the program, so callers may keep them.
 */
#include "engine/CommandTable.h"

#include <iterator>

#include "engine/TWatchState.h"
#include "platform/CommandMessageProtocol.h"

namespace {

using namespace CommandMessage;
using Kind = TGlobalKey::Kind;
constexpr TGlobalKey F(int n) {
    return {Kind::Function, n};
}
constexpr TGlobalKey Digit(int n) {
    return {Kind::Digit, n};
}

// clang-format off
constexpr TCommandRow kCommands[] = {
    {TCommand::StartPause,        kStartPauseBase, "Toggle",            "toggle",    true,  F(1)},
    {TCommand::Start,             std::nullopt,    "Start",             "start",     true,  std::nullopt},
    {TCommand::Pause,             std::nullopt,    "Pause",             "pause",     true,  std::nullopt},
    {TCommand::Stop,              std::nullopt,    "Stop",              "stop",      true,  std::nullopt},
    {TCommand::StartAll,          kStartAllCode,   "StartAll",          "start-all", false, F(10)},
    {TCommand::PauseAll,          kPauseAllCode,   "PauseAll",          "pause-all", false, F(11)},
    {TCommand::StopAll,           kStopAllCode,    "StopAll",           "stop-all",  false, F(12)},
    {TCommand::Snap,              kSnapBase,       "Snapshot",          "snap",      true,  Digit(1)},
    {TCommand::SnapAll,           kSnapAllCode,    "SnapshotAll",       "snap all",  false, Digit(0)},
    {TCommand::ShowSnapshotList,  std::nullopt,    "ShowSnapshotList",  "show",      false, std::nullopt},
    {TCommand::ClearSnapshots,    std::nullopt,    "ClearSnapshots",    "clear",     true,  std::nullopt},
    {TCommand::ClearAllSnapshots, std::nullopt,    "ClearAllSnapshots", "clear-all", false, std::nullopt},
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
// Moving a row without its enumerator, or the reverse, stops the build here. The count is tied to
// ClearAllSnapshots as the last command, so a new last enumerator has to take its place in this
// check.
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
        // The base itself belongs to no watch: base + 1 is watch 1 and base + 8 is watch 8, while
        // base + 0 and base + 9 go on to the next row.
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

std::optional<TGlobalKey> CommandKey(const TCommandRow& row, int watch) {
    if (!row.key) {
        return std::nullopt;
    }
    if (!row.takesWatch) {
        return row.key;
    }
    if (watch < 1 || watch > kWatchCount) {
        return std::nullopt;
    }
    // The row holds watch 1's key, hence the less one: Snap's digit 1 gives watch 3 the digit 1 +
    // 3 - 1 = 3.
    return TGlobalKey{row.key->kind, row.key->number + watch - 1};
}

const std::vector<TCommandCall>& KeyedCommands() {
    // Built at the first call and kept. The outer loop over the kinds puts the function keys first
    // wherever their rows stand: 8 + 3 function keys, then 8 + 1 digits, 20 calls in all. Within a
    // kind the table's order counts, so SnapAll's digit 0 comes last.
    static const std::vector<TCommandCall> calls = [] {
        std::vector<TCommandCall> keyed;
        for (const Kind kind : {Kind::Function, Kind::Digit}) {
            for (const TCommandRow& row : kCommands) {
                if (!row.key || row.key->kind != kind) {
                    continue;
                }
                if (!row.takesWatch) {
                    keyed.push_back({&row, 0});
                    continue;
                }
                for (int n = 1; n <= kWatchCount; ++n) {
                    keyed.push_back({&row, n});
                }
            }
        }
        return keyed;
    }();
    return calls;
}
