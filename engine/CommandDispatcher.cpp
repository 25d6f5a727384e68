/*
 * Stands between the callers and WatchEngine: a command reaches the engine after MayRun has found
 * the dispatcher open and accepted the watch number. RunCode first turns a number into such a
 * call.
 */
#include "engine/CommandDispatcher.h"

#include <utility>

#include "engine/TWatchState.h"
#include "engine/WatchEngine.h"

CommandDispatcher::CommandDispatcher(WatchEngine& engine) : engine_(engine) {}

bool CommandDispatcher::MayRun(TCommand command, int watch) const {
    if (!open_) {
        return false;
    }
    return !CommandRow(command).takesWatch || (watch >= 1 && watch <= kWatchCount);
}

bool CommandDispatcher::Run(TCommand command, int watch) {
    if (!MayRun(command, watch)) {
        return false;
    }
    engine_.Run(command, CommandRow(command).takesWatch ? watch : 0);
    return true;
}

bool CommandDispatcher::RunCode(std::int32_t code) {
    const auto call = CommandOfCode(code);
    return call && Run(*call);
}

void CommandDispatcher::Close() {
    // The flag falls before the listeners are called, so one that asks MayRun gets false; a second
    // Close tells nobody.
    if (!std::exchange(open_, false)) {
        return;
    }
    for (const auto& listener : availabilityListeners_) {
        listener();
    }
}

void CommandDispatcher::AddAvailabilityListener(std::function<void()> listener) {
    availabilityListeners_.push_back(std::move(listener));
}
