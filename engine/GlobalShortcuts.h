#pragma once

#include <vector>

#include "engine/CommandTable.h"
#include "platform/GlobalKey.h"

// A key for the whole desktop and the command of the command table that it runs: the
// main window's own key with Ctrl+Shift added.
struct TGlobalShortcut {
    TGlobalKey key;
    TCommand command;
    int watch;  // 0 for a command that takes none
};

// Ctrl+Shift+F1 … F8, F10, F11, F12, Ctrl+Shift+1 … 8 and 0; F9 runs nothing in the window
// either. Not Ctrl+Alt+F1 … F12, which switch consoles on Linux.
const std::vector<TGlobalShortcut>& GlobalShortcutTable();
