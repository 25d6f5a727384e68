#pragma once

#include <atomic>

#include "engine/tick/ITickClock.h"

// A clock that stands still until the test moves it; the pacing thread may read it.
class FakeTickClock final : public ITickClock {
public:
    Clock::time_point Now() const override {
        return Clock::time_point(Clock::duration(now_.load()));
    }
    void Advance(Clock::duration by) { now_ += by.count(); }

private:
    // Far from the clock's epoch, as a real reading is.
    std::atomic<Clock::rep> now_{
        std::chrono::duration_cast<Clock::duration>(std::chrono::hours(1000)).count()};
};
