/*
 * Derives the tick count from elapsed time instead of adding up wake-ups, so a late call loses
 * none. Collect hands out the growth since its last call, while NextDue and Posted pace the
 * hand-overs.
 */
#include "engine/tick/TTickSource.h"

#include <algorithm>

bool TTickSource::SetEnabled(bool enabled, Clock::time_point now) {
    if (enabled_ == enabled) {
        return false;
    }
    if (enabled) {
        ++generation_;
        since_ = now;
        frozen_ = 0;
        collected_ = 0;
        posted_ = 0;
        awaitingDelivery_ = false;
    } else {
        // Must come before enabled_ is cleared, since Counted would then return the old frozen_.
        frozen_ = Counted(now);
    }
    enabled_ = enabled;
    return true;
}

void TTickSource::SetInterval(int ms) {
    interval_ = ms < 0 ? 1 : ms;
}

void TTickSource::SetRedrawStep(std::int64_t ticks) {
    redrawStep_ = std::max<std::int64_t>(ticks, 0);
}

// An interval of 0 ticks as fast as anything can be counted here: once a millisecond.
TTickSource::Clock::duration TTickSource::TickLength() const {
    return std::chrono::milliseconds(std::max(interval_, 1));
}

std::int64_t TTickSource::Counted(Clock::time_point now) const {
    if (!enabled_) {
        return frozen_;
    }
    return now <= since_ ? 0 : static_cast<std::int64_t>((now - since_) / TickLength());
}

std::int64_t TTickSource::Collect(Clock::time_point now) {
    const std::int64_t counted = Counted(now);
    const std::int64_t ticks = counted - collected_;
    collected_ = counted;
    return ticks;
}

std::optional<TTickSource::Clock::time_point> TTickSource::NextDue() const {
    if (!enabled_ || redrawStep_ == 0) {
        return std::nullopt;
    }
    const std::int64_t last = std::max(posted_, collected_);
    // The first multiple of the step beyond both marks: with step 10, 25 gives 30 and 30 gives 40.
    const std::int64_t next = (last / redrawStep_ + 1) * redrawStep_;
    return since_ + next * TickLength();
}

void TTickSource::Posted(Clock::time_point now) {
    // Moves NextDue past `now` even if delivery is late, so the pacing loop can sleep again.
    posted_ = Counted(now);
    awaitingDelivery_ = true;
}
