#pragma once

#include "engine/tick/TThreadTimers.h"
#include "platform/ThreadPriority.h"

// The main window's operations on its tick component. Sources outside 1..9 are ignored.
void SetTimerEnabled(TThreadTimers& timers, int source, bool enabled);
void ToggleTimer(TThreadTimers& timers, int source);
// Sets the priority of every source: that of the one thread that paces them all.
void SetTimersPriority(TThreadTimers& timers, TThreadPriority priority);
