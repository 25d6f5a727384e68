/*
 * Queues posted source and generation pairs under a mutex and delivers them in posting order on
 * one consumer thread. Start launches that thread; Stop raises a flag, wakes it and joins it. The
 * destructor calls Stop as well, so an explicit Stop before it is harmless.
 */
#include "bench/tick/LatencyRecorder.h"

LatencyRecorder::~LatencyRecorder() {
    Stop();
}

void LatencyRecorder::PostTick(int source, std::uint64_t generation) noexcept {
    {
        std::lock_guard lock(mutex_);
        queue_.emplace_back(source, generation);
    }
    posted_.notify_one();
}

void LatencyRecorder::Start(TThreadTimers& timers) {
    for (auto& times : handled_) {
        times.reserve(64 * 1024);  // no allocation inside the measured handlers
    }
    consumer_ = std::thread([this, &timers] { Consume(timers); });
}

void LatencyRecorder::Stop() {
    if (!consumer_.joinable()) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    posted_.notify_one();
    consumer_.join();
}

void LatencyRecorder::Record(int source, std::int64_t ticks) {
    handled_[static_cast<std::size_t>(source)].push_back({Clock::now(), ticks});
}

const std::vector<LatencyRecorder::THandOver>& LatencyRecorder::Handled(int source) const {
    return handled_[static_cast<std::size_t>(source)];
}

void LatencyRecorder::Consume(TThreadTimers& timers) {
    std::unique_lock lock(mutex_);
    for (;;) {
        posted_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Empty here means stopping_ is set, so hand-overs already queued are still delivered
        // before the thread ends.
        if (queue_.empty()) {
            return;
        }
        const auto [source, generation] = queue_.front();
        queue_.pop_front();
        // Deliver runs without the lock, so PostTick can queue more meanwhile.
        lock.unlock();
        timers.Deliver(source, generation);
        lock.lock();
    }
}
