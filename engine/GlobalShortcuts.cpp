/*
 * Builds the fixed list of 20 desktop-wide keys at the first call and returns the same list from
 * then on.
 */
#include "engine/GlobalShortcuts.h"

#include "engine/TWatchState.h"

namespace {

using Kind = TGlobalKey::Kind;

// The keys are written out here, not read from the command table, so a key changed in one has to
// be changed in the other for both to agree.
std::vector<TGlobalShortcut> MakeTable() {
    std::vector<TGlobalShortcut> table;
    for (int n = 1; n <= kWatchCount; ++n) {
        table.push_back({{Kind::Function, n}, TCommand::StartPause, n});
    }
    // clang-format off
    table.insert(table.end(), {
        {{Kind::Function, 10}, TCommand::StartAll, 0},
        {{Kind::Function, 11}, TCommand::PauseAll, 0},
        {{Kind::Function, 12}, TCommand::StopAll,  0},
    });
    // clang-format on
    for (int n = 1; n <= kWatchCount; ++n) {
        table.push_back({{Kind::Digit, n}, TCommand::Snap, n});
    }
    table.push_back({{Kind::Digit, 0}, TCommand::SnapAll, 0});
    return table;
}

}  // namespace

const std::vector<TGlobalShortcut>& GlobalShortcutTable() {
    static const std::vector<TGlobalShortcut> table = MakeTable();
    return table;
}
