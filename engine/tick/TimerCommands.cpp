#include "engine/tick/TimerCommands.h"

void SetTimerEnabled(TThreadTimers& timers, int source, bool enabled) {
    timers.SetEnabled(source, enabled);
}

void ToggleTimer(TThreadTimers& timers, int source) {
    timers.SetEnabled(source, !timers.Enabled(source));
}

void SetTimersPriority(TThreadTimers& timers, TThreadPriority priority) {
    for (int n = 1; n <= TThreadTimers::kSourceCount; ++n) {
        timers.SetThreadPriority(n, priority);
    }
}
