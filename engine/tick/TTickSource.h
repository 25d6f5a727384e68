#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// One tick source's count and pace, without a thread of its own: while enabled it counts
// one tick per interval of enabled time, and it is due for a hand-over whenever the count
// reaches the next multiple of its redraw step. Times are passed in, so the rules can be
// checked on fake time. Not thread-safe: TThreadTimers guards it.
class TTickSource final {
public:
    using Clock = std::chrono::steady_clock;

    bool Enabled() const { return enabled_; }
    // Returns false when the source already had that state. Switching off freezes the
    // count at `now`; switching on opens a new generation counted from `now`.
    bool SetEnabled(bool enabled, Clock::time_point now);
    std::uint64_t Generation() const { return generation_; }

    int Interval() const { return interval_; }
    void SetInterval(int ms);

    // Ticks between two hand-overs; 0 when nothing of the source is shown, so it needs
    // no hand-over until asked.
    std::int64_t RedrawStep() const { return redrawStep_; }
    void SetRedrawStep(std::int64_t ticks);

    // Ticks counted since the last Collect (of this enable period), and takes them.
    std::int64_t Collect(Clock::time_point now);

    // When the next hand-over is due; none while off or while nothing is shown.
    std::optional<Clock::time_point> NextDue() const;
    // Called when a hand-over is posted at `now`: the one after comes a step later.
    void Posted(Clock::time_point now);

    bool AwaitingDelivery() const { return awaitingDelivery_; }
    void SetAwaitingDelivery(bool awaiting) { awaitingDelivery_ = awaiting; }

private:
    std::int64_t Counted(Clock::time_point now) const;
    Clock::duration TickLength() const;

    bool enabled_ = false;
    std::uint64_t generation_ = 0;
    int interval_ = 1000;
    std::int64_t redrawStep_ = 0;
    Clock::time_point since_{};
    std::int64_t frozen_ = 0;     // the count when switched off
    std::int64_t collected_ = 0;  // ticks handed over so far in this enable period
    std::int64_t posted_ = 0;     // the count at the latest posted hand-over
    bool awaitingDelivery_ = false;
};
