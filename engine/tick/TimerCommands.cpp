/*
 * Passes switching on to the timers; a toggle inverts the state just read.
 */
#include "engine/tick/TimerCommands.h"

void SetTimerEnabled(TThreadTimers& timers, int source, bool enabled) {
    timers.SetEnabled(source, enabled);
}

void ToggleTimer(TThreadTimers& timers, int source) {
    timers.SetEnabled(source, !timers.Enabled(source));
}
