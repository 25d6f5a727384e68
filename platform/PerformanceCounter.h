#pragma once

#include <cstdint>

// The only time base of the watches. An interface so that tests can set every reading.
class IPerformanceCounter {
public:
    virtual ~IPerformanceCounter() = default;
    virtual std::int64_t QueryPerformanceCounter() = 0;
    virtual std::int64_t QueryPerformanceFrequency() = 0;
};

// The system's high-resolution counter. On Windows QueryPerformanceCounter itself; on
// Linux CLOCK_BOOTTIME in nanoseconds: monotonic, and unlike CLOCK_MONOTONIC it keeps
// counting while the machine is suspended, as a stopwatch on the desk would.
class SystemPerformanceCounter final : public IPerformanceCounter {
public:
    std::int64_t QueryPerformanceCounter() override;
    std::int64_t QueryPerformanceFrequency() override;
};
