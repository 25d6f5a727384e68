#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/tick/ITickDispatcher.h"
#include "platform/ThreadPriority.h"

// One tick source: a worker thread that, while enabled, hands a tick to the dispatcher
// every interval, and blocks while disabled. Every enable opens a new generation, so the
// GUI thread can tell a tick of the current enable period from one produced earlier.
// All members except the worker's own loop run on the GUI thread.
class TTickSource final {
public:
    TTickSource(int source, ITickDispatcher& dispatcher);
    ~TTickSource();
    TTickSource(const TTickSource&) = delete;
    TTickSource& operator=(const TTickSource&) = delete;

    bool Enabled() const;
    void SetEnabled(bool enabled);
    int Interval() const;
    void SetInterval(int ms);
    TThreadPriority ThreadPriority() const { return priority_; }
    bool SetThreadPriority(TThreadPriority priority);
    void SetOnTimer(std::function<void()> handler);
    void Deliver(std::uint64_t generation) const;

private:
    void Run();
    void RunPeriod(std::unique_lock<std::mutex>& lock, std::uint64_t period);
    bool PeriodOver(std::uint64_t period) const;

    const int source_;
    ITickDispatcher& dispatcher_;
    TThreadId worker_ = 0;
    TThreadPriority priority_ = TThreadPriority::tpNormal;
    std::function<void()> handler_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool enabled_ = false;
    bool ending_ = false;
    std::uint64_t generation_ = 0;
    int interval_ = 1000;

    std::thread thread_;
};
