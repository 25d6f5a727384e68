#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/CommandTable.h"
#include "engine/ICommandRunner.h"

class WatchEngine;

// The one way in to the commands. Menus, keys, the toolbar, the panels' and the viewer's
// buttons, the command message, the session bus and the global keys all run a command
// here, and only here is it decided whether it may run: as a menu item can be chosen,
// every command can run while the program is open, and none once the user has confirmed
// quitting. A door that shows a command (a menu item, a button) shows it as this says.
class CommandDispatcher final : public ICommandRunner {
public:
    explicit CommandDispatcher(WatchEngine& engine);
    CommandDispatcher(const CommandDispatcher&) = delete;
    CommandDispatcher& operator=(const CommandDispatcher&) = delete;

    // Whether the command may run now; one that takes a watch needs a watch 1..8.
    bool MayRun(TCommand command, int watch) const;
    bool Run(TCommand command, int watch) override;
    bool Run(const TCommandCall& call) { return Run(call.row->command, call.watch); }
    // The command message's code: the command it names, if any.
    bool RunCode(std::int32_t code);

    // No command runs from now on: the program is quitting.
    void Close();
    bool Open() const { return open_; }
    // Told whenever what may run has changed.
    void AddAvailabilityListener(std::function<void()> listener);

private:
    WatchEngine& engine_;
    bool open_ = true;
    std::vector<std::function<void()>> availabilityListeners_;
};
