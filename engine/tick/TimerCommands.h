#pragma once

#include "engine/tick/TThreadTimers.h"

// The main window's operations on its tick component. Sources outside 1..9 are ignored.
void SetTimerEnabled(TThreadTimers& timers, int source, bool enabled);
void ToggleTimer(TThreadTimers& timers, int source);
