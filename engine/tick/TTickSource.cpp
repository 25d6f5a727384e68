#include "engine/tick/TTickSource.h"

#include <chrono>
#include <future>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// The first grid point of step `pause` after `now`. Sources of the same interval share
// one grid, so their ticks come together and the GUI thread wakes once for all of them.
Clock::time_point NextGridPoint(Clock::time_point now, std::chrono::milliseconds pause) {
    if (pause.count() <= 0) {
        return now;
    }
    const auto sinceEpoch = now.time_since_epoch();
    return Clock::time_point((sinceEpoch / pause + 1) * pause);
}

}  // namespace

TTickSource::TTickSource(int source, ITickDispatcher& dispatcher)
    : source_(source), dispatcher_(dispatcher) {
    std::promise<TThreadId> started;
    auto worker = started.get_future();
    thread_ = std::thread([this, started = std::move(started)]() mutable {
        started.set_value(CurrentThreadId());
        Run();
    });
    // Priorities are set on the worker's id, so it must be known before anyone sets one;
    // an id of 0 would mean the calling (GUI) thread.
    worker_ = worker.get();
}

TTickSource::~TTickSource() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

bool TTickSource::Enabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

void TTickSource::SetEnabled(bool enabled) {
    {
        std::lock_guard lock(mutex_);
        if (enabled_ == enabled) {
            return;
        }
        enabled_ = enabled;
        if (enabled) {
            ++generation_;
        }
    }
    wake_.notify_one();
}

int TTickSource::Interval() const {
    std::lock_guard lock(mutex_);
    return interval_;
}

void TTickSource::SetInterval(int ms) {
    std::lock_guard lock(mutex_);
    interval_ = ms < 0 ? 1 : ms;
}

bool TTickSource::SetThreadPriority(TThreadPriority priority) {
    priority_ = priority;
    return ApplyThreadPriority(worker_, priority);
}

void TTickSource::SetOnTimer(std::function<void()> handler) {
    handler_ = std::move(handler);
}

void TTickSource::Deliver(std::uint64_t generation) const {
    {
        std::lock_guard lock(mutex_);
        // A tick of an earlier enable period may still be queued: it belongs to a
        // source that has been switched off since, so it is dropped.
        if (!enabled_ || generation != generation_) {
            return;
        }
    }
    if (handler_) {
        handler_();
    }
}

void TTickSource::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Disabled: blocked here without using any CPU until enabled or ended.
        wake_.wait(lock, [this] { return enabled_ || ending_; });
        if (ending_) {
            return;
        }
        RunPeriod(lock, generation_);
    }
}

bool TTickSource::PeriodOver(std::uint64_t period) const {
    return ending_ || !enabled_ || generation_ != period;
}

// Ticks of one enable period, paced on absolute CLOCK_MONOTONIC deadlines so the pace
// does not drift by the time each round takes. The wait is on the condition variable,
// so a disable, a re-enable or the end wakes the worker at once instead of after the
// rest of a long interval.
void TTickSource::RunPeriod(std::unique_lock<std::mutex>& lock, std::uint64_t period) {
    auto deadline = NextGridPoint(Clock::now(), std::chrono::milliseconds{interval_});
    for (std::uint64_t tick = 1;; ++tick) {
        if (wake_.wait_until(lock, deadline, [&] { return PeriodOver(period); })) {
            return;
        }
        lock.unlock();
        dispatcher_.PostTick(source_, period);
        lock.lock();

        const auto now = Clock::now();
        if (interval_ > 0) {
            const std::chrono::milliseconds pause{interval_};
            deadline += pause;
            if (now - deadline > pause) {
                deadline = NextGridPoint(now, pause);  // too far behind: rejoin, no burst
            }
        } else {
            // Interval 0 means no pause, but 1 ms before every 30th tick.
            deadline = now + std::chrono::milliseconds{(tick + 1) % 30 == 0 ? 1 : 0};
        }
    }
}
