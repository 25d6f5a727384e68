#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/tick/ITickDispatcher.h"
#include "engine/tick/TThreadTimers.h"

// A dispatcher that queues ticks as the main window's event queue would, and a
// GUI-thread stand-in (Drain) that hands them to the component in order.
class QueueDispatcher final : public ITickDispatcher {
public:
    using Clock = std::chrono::steady_clock;

    void PostTick(int source, std::uint64_t generation) noexcept override;

    // Delivers the oldest queued tick, outside the lock so workers never wait on a
    // handler; false when nothing is queued.
    bool DeliverNext(TThreadTimers& timers);
    void Drain(TThreadTimers& timers);
    int Posts(int source) const;
    int TotalPosts() const;
    int Drained(int source) const;
    std::vector<Clock::time_point> PostTimes(int source) const;
    // Waits until the source has posted at least `count` ticks; false on time-out.
    bool WaitForPosts(int source, int count, std::chrono::milliseconds timeout);

private:
    struct TPosted {
        int source;
        std::uint64_t generation;
    };

    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<TPosted> queue_;
    std::array<std::vector<Clock::time_point>, 11> postTimes_;
    std::array<int, 11> drained_{};  // GUI stand-in only
};
