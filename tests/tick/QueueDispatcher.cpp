/*
 * Takes ticks from the pacing thread, hands them on from the draining thread, and logs both for
 * the tests to examine. Now appends a reading to the log and marks it as its thread's last,
 * PostTick files each post under that reading, and Rounds and PacedGaps work from the result. A
 * tick counts as undelivered from PostTick until its delivery has returned.
 */
#include "tick/QueueDispatcher.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>

namespace {

// The reading that the current thread made last: whose clock, and its index there.
struct TLastReading {
    const QueueDispatcher* clock = nullptr;
    std::size_t index = 0;
};
// Kept per thread, so a reading made elsewhere between the pacer's reading and its posts cannot
// claim those posts.
thread_local TLastReading lastReading;

}  // namespace

void QueueDispatcher::PostTick(int source, std::uint64_t generation) noexcept {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({source, generation});
        postTimes_.at(static_cast<std::size_t>(source)).push_back(Clock::now());
        ++undelivered_.at(static_cast<std::size_t>(source));
        // False when this thread last read another dispatcher or none at all, as when the
        // component runs on a different clock. The index stays valid because readings_ only grows.
        if (lastReading.clock == this) {
            readings_[lastReading.index].posted.insert(source);
        }
    }
    posted_.notify_all();
}

QueueDispatcher::Clock::time_point QueueDispatcher::Now() const {
    std::lock_guard lock(mutex_);
    // Taken under the lock, so readings_ is in time order across threads, which PacedGaps relies
    // on.
    const auto now = Clock::now();
    TRound reading{now, std::this_thread::get_id(), {}, {}};
    for (int n = 0; n < static_cast<int>(undelivered_.size()); ++n) {
        if (undelivered_.at(static_cast<std::size_t>(n)) > 0) {
            reading.undelivered.insert(n);
        }
    }
    // The size before the push is the index the new reading will have.
    lastReading = {this, readings_.size()};
    readings_.push_back(std::move(reading));
    return now;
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
    // Counted even if the component then drops the tick as belonging to an ended enable period.
    ++drained_.at(static_cast<std::size_t>(tick.source));
    // The mutex is not recursive, so a delivery that reads this clock or posts would deadlock if
    // it were still held.
    timers.Deliver(tick.source, tick.generation);
    // Only now: until the component has taken it, the hand-over counts as awaited.
    std::lock_guard lock(mutex_);
    --undelivered_.at(static_cast<std::size_t>(tick.source));
    return true;
}

void QueueDispatcher::Drain(TThreadTimers& timers) {
    // The queue is checked anew each time, so ticks posted during the drain are delivered too.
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
    // Posts made before the call count as well, since the condition is tested before the first
    // wait.
    return posted_.wait_for(lock, timeout, [&] {
        return static_cast<int>(postTimes_.at(static_cast<std::size_t>(source)).size()) >= count;
    });
}

std::vector<QueueDispatcher::TRound> QueueDispatcher::Rounds() const {
    std::lock_guard lock(mutex_);
    std::vector<TRound> rounds;
    std::copy_if(readings_.begin(), readings_.end(), std::back_inserter(rounds),
                 [](const TRound& reading) { return !reading.posted.empty(); });
    return rounds;
}

std::vector<QueueDispatcher::Clock::duration> QueueDispatcher::PacedGaps(
    int source, std::chrono::milliseconds step, Clock::duration frame) const {
    std::lock_guard lock(mutex_);
    std::vector<Clock::duration> gaps;
    // Only the pacing thread posts.
    const auto first = std::find_if(readings_.begin(), readings_.end(),
                                    [](const TRound& reading) { return !reading.posted.empty(); });
    if (first == readings_.end()) {
        return gaps;
    }
    const std::thread::id pacer = first->reader;
    std::optional<Clock::time_point> last;
    bool hindered = false;
    for (const TRound& reading : readings_) {
        if (reading.reader != pacer) {
            continue;
        }
        if (reading.posted.count(source) == 1) {
            // The first post has no predecessor to measure from, and a hindered gap is dropped
            // whole.
            if (last && !hindered) {
                const auto sinceEpoch = reading.at.time_since_epoch();
                // With a 16 ms frame, a last post read at 1000 ms and this one at 1037 ms, 1037
                // rounds down to 1024 and the gap is 24 ms, not 37.
                gaps.push_back(Clock::time_point(sinceEpoch - sinceEpoch % frame) - *last);
            }
            last = reading.at;
            // Each post starts afresh, so a late hand-over spoils only the gap it falls in.
            hindered = false;
        } else if (last && reading.at - *last >= step && reading.undelivered.count(source) == 1) {
            hindered = true;
        }
    }
    return gaps;
}
