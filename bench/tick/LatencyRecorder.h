#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/tick/ITickDispatcher.h"
#include "engine/tick/TThreadTimers.h"

// A dispatcher with its own consumer thread standing in for the GUI thread: it hands
// queued hand-overs to the component one by one and notes when each source's handler ran
// and how many ticks it got.
class LatencyRecorder final : public ITickDispatcher {
public:
    using Clock = std::chrono::steady_clock;
    struct THandOver {
        Clock::time_point time;
        std::int64_t ticks;
    };

    LatencyRecorder() = default;
    LatencyRecorder(const LatencyRecorder&) = delete;
    LatencyRecorder& operator=(const LatencyRecorder&) = delete;
    ~LatencyRecorder();

    void PostTick(int source, std::uint64_t generation) noexcept override;
    void Start(TThreadTimers& timers);
    void Stop();
    // Handler side: a hand-over of `ticks` to `source` is being handled now.
    void Record(int source, std::int64_t ticks);
    // Valid after Stop.
    const std::vector<THandOver>& Handled(int source) const;

private:
    void Consume(TThreadTimers& timers);

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::pair<int, std::uint64_t>> queue_;
    bool stopping_ = false;
    std::array<std::vector<THandOver>, TThreadTimers::kSourceCount + 1> handled_;
    std::thread consumer_;
};
