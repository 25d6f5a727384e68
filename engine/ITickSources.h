#pragma once

#include <cstdint>

// The tick sources as the watch commands use them: source n drives watch n's readouts.
class ITickSources {
public:
    virtual ~ITickSources() = default;

    virtual void SetTimerEnabled(int source, bool enabled) = 0;
    virtual void ToggleTimer(int source) = 0;
    // The ticks the source counted since it last handed any over (see TThreadTimers).
    virtual std::int64_t CollectTicks(int source) = 0;
};
