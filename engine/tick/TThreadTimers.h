#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tick/ITickDispatcher.h"
#include "engine/tick/TTickSource.h"
#include "platform/ThreadPriority.h"

// The tick component: nine tick sources, numbered 1..9, each with its own worker thread.
// Workers hand ticks to the dispatcher; the GUI thread hands them back to Deliver, which
// runs the source's handler only for a tick of the source's current enable period.
// Every member runs on the GUI thread. A number outside 1..9 does nothing.
class TThreadTimers final {
public:
    static constexpr int kSourceCount = 9;

    explicit TThreadTimers(ITickDispatcher& dispatcher);
    TThreadTimers(const TThreadTimers&) = delete;
    TThreadTimers& operator=(const TThreadTimers&) = delete;

    bool Enabled(int source) const;
    void SetEnabled(int source, bool enabled);
    int Interval(int source) const;
    void SetInterval(int source, int ms);
    TThreadPriority ThreadPriority(int source) const;
    // Returns whether the system granted the priority (see ApplyThreadPriority).
    bool SetThreadPriority(int source, TThreadPriority priority);
    void SetOnTimer(int source, std::function<void()> handler);

    void Deliver(int source, std::uint64_t generation) const;

private:
    TTickSource* Source(int source) const;

    std::array<std::unique_ptr<TTickSource>, kSourceCount> sources_;
};
