#pragma once

#include <chrono>

// Where the tick component reads the time, so that tests can set it. Read from the GUI
// thread and from the pacing thread.
class ITickClock {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~ITickClock() = default;
    virtual Clock::time_point Now() const = 0;
};

// The system's monotonic clock.
const ITickClock& SteadyTickClock();
