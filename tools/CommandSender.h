#pragma once

#include <string>

#include "tools/SendArguments.h"

// Delivers the command message to the main window (on Linux on the X display named by
// DISPLAY, on Windows as WM_USER + 1) and, unless it is posted, waits until the window
// reports that the command has run.
// Gives an empty text on success, otherwise a one-line reason.
std::string SendCommandMessage(const SendOptions& options);
