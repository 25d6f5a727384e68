#include "tick/QueueDispatcher.h"

#include <numeric>

void QueueDispatcher::PostTick(int source, std::uint64_t generation) noexcept {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({source, generation});
        postTimes_.at(static_cast<std::size_t>(source)).push_back(Clock::now());
    }
    posted_.notify_all();
}

bool QueueDispatcher::DeliverNext(TThreadTimers& timers) {
    TPosted tick{};
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) {
            return false;
        }
        tick = queue_.front();
        queue_.pop_front();
    }
    ++drained_.at(static_cast<std::size_t>(tick.source));
    timers.Deliver(tick.source, tick.generation);
    return true;
}

void QueueDispatcher::Drain(TThreadTimers& timers) {
    while (DeliverNext(timers)) {
    }
}

int QueueDispatcher::Posts(int source) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(postTimes_.at(static_cast<std::size_t>(source)).size());
}

int QueueDispatcher::TotalPosts() const {
    std::lock_guard lock(mutex_);
    return std::accumulate(postTimes_.begin(), postTimes_.end(), 0, [](int sum, const auto& times) {
        return sum + static_cast<int>(times.size());
    });
}

int QueueDispatcher::Drained(int source) const {
    return drained_.at(static_cast<std::size_t>(source));
}

std::vector<QueueDispatcher::Clock::time_point> QueueDispatcher::PostTimes(int source) const {
    std::lock_guard lock(mutex_);
    return postTimes_.at(static_cast<std::size_t>(source));
}

bool QueueDispatcher::WaitForPosts(int source, int count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [&] {
        return static_cast<int>(postTimes_.at(static_cast<std::size_t>(source)).size()) >= count;
    });
}
