#pragma once

#include <functional>

class QCoreApplication;

// What the user can ask of the program when starting it.
struct TCommandLine {
    bool globalShortcuts = false;  // --global-shortcuts: Option ▸ Global Shortcuts on at start
};

// Answers --help and --version and ends the program, before any window system is reached,
// so that both work without a display; returns when neither is asked for. On Windows,
// where the program has no console, the answer is shown in a message box.
void AnswerInformationOptions(int argc, char* argv[]);

// The options the program takes. An unknown option is reported in one line and ends the
// program with a failure, before any window is shown; beforeRefusing runs first, for what
// must be done before the program ends.
TCommandLine ReadCommandLine(const QCoreApplication& app,
                             const std::function<void()>& beforeRefusing = {});
