#pragma once

#include "engine/CommandTable.h"

// Where a door hands the commands it is asked for: the command dispatcher.
class ICommandRunner {
public:
    virtual ~ICommandRunner() = default;
    // Runs the command if it may run now; whether it ran. `watch` is ignored by a command
    // that takes none.
    virtual bool Run(TCommand command, int watch) = 0;
};
