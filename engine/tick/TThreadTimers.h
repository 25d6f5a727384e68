#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/tick/ITickClock.h"
#include "engine/tick/ITickDispatcher.h"
#include "engine/tick/TTickSource.h"
#include "platform/PacerWait.h"
#include "platform/ThreadPriority.h"

// The tick component: nine tick sources, numbered 1..9. Each source counts one tick per
// interval of its enabled time; one pacing thread sleeps until some source's next
// redraw step is due, on a grid of display frames shared by all sources, and only then
// hands it to the dispatcher. The GUI thread hands it back to Deliver, which runs the
// source's handler with the ticks counted since the last hand-over, and only for the
// source's current enable period. A source with nothing to show is never woken for; its
// ticks are still counted and handed over on the next delivery or Collect.
// Every member runs on the GUI thread. A number outside 1..9 does nothing. Time is read
// from `clock`, the system's unless a test sets it.
class TThreadTimers final {
public:
    static constexpr int kSourceCount = 9;
    using Clock = TTickSource::Clock;
    using Handler = std::function<void(std::int64_t ticks)>;

    explicit TThreadTimers(ITickDispatcher& dispatcher,
                           const ITickClock& clock = SteadyTickClock());
    ~TThreadTimers();
    TThreadTimers(const TThreadTimers&) = delete;
    TThreadTimers& operator=(const TThreadTimers&) = delete;

    bool Enabled(int source) const;
    void SetEnabled(int source, bool enabled);
    int Interval(int source) const;
    void SetInterval(int source, int ms);
    // Ticks between two hand-overs of the source (its redraw divisor); 0 while nothing
    // of it is on screen.
    std::int64_t RedrawStep(int source) const;
    void SetRedrawStep(int source, std::int64_t ticks);
    // The length of a display frame: hand-overs due within one frame come together.
    void SetFrame(Clock::duration frame);

    // The priority of the one thread that paces every source, as it runs: after a
    // refusal, not the one asked for. Setting returns whether the system granted it (see
    // ApplyThreadPriority).
    TThreadPriority ThreadPriority() const;
    bool SetThreadPriority(TThreadPriority priority);

    void SetOnTimer(int source, Handler handler);
    void Deliver(int source, std::uint64_t generation);
    // Takes the ticks counted since the last hand-over without waiting for one: what a
    // command reads before it records a time. Counts up to the switch-off for a source
    // that is off.
    std::int64_t Collect(int source);

private:
    struct TSlot {
        TTickSource source;
        Handler handler;
    };

    TSlot* Slot(int source);
    const TSlot* Slot(int source) const;
    void Changed();
    void Run();

    ITickDispatcher& dispatcher_;
    const ITickClock& clock_;
    std::array<TSlot, kSourceCount> slots_;
    TThreadId pacer_ = 0;
    TThreadPriority priority_ = TThreadPriority::tpNormal;  // the pacing thread's, read back

    mutable std::mutex mutex_;  // guards the sources, frame_, changed_ and ending_
    TPacerWait pacerWait_;
    Clock::duration frame_ = std::chrono::milliseconds(16);
    bool changed_ = false;
    bool ending_ = false;
    std::thread thread_;
};
