#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/tick/ITickClock.h"
#include "engine/tick/ITickDispatcher.h"
#include "engine/tick/TThreadTimers.h"

// A dispatcher that queues ticks as the main window's event queue would, and a
// GUI-thread stand-in (Drain) that hands them to the component in order.
//
// It can also be the clock the component reads, to tell its rounds apart: the pacing thread
// reads the clock once under the component's lock before each round of posts, so a post
// belongs to the round of the last reading on its thread, and the hand-overs still queued
// or being delivered at that reading are those the component skipped as undelivered.
class QueueDispatcher final : public ITickDispatcher, public ITickClock {
public:
    using Clock = std::chrono::steady_clock;

    // One reading of the clock: when, by which thread, what that thread posted after it,
    // and which sources' hand-overs were queued or being delivered then.
    struct TRound {
        Clock::time_point at;
        std::thread::id reader;
        std::set<int> posted;
        std::set<int> undelivered;
    };

    void PostTick(int source, std::uint64_t generation) noexcept override;
    Clock::time_point Now() const override;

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
    // The rounds in which anything was posted, in order (when the component reads this clock).
    std::vector<TRound> Rounds() const;
    // For each round that posted `source` (with a redraw step of `step`), the time from the
    // round before that posted it to the frame the pacer woke for: the round's reading
    // rounded down to the frame grid, which takes out a wake-up up to a frame late. Left out
    // are the rounds after which the pacing thread found the source due and its hand-over
    // not yet taken: there the GUI thread was late, not the pacer.
    std::vector<Clock::duration> PacedGaps(int source, std::chrono::milliseconds step,
                                           Clock::duration frame) const;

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
    std::array<int, 11> undelivered_{};
    // One per reading of the clock; a reading on a thread that never posts stays empty.
    mutable std::vector<TRound> readings_;
};
