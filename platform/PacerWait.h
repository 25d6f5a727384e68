#pragma once

#include <chrono>
#include <memory>

// How the tick component's pacing thread sleeps: until a hand-over is due or until it is
// woken. A wake that comes before the sleep ends that sleep at once, so none is lost.
// Wait and WaitUntil run on the pacing thread only; Wake on any thread.

// What makes a timed sleep end on time on this system.
enum class TWaitPrecision {
    // The system's own waits are fine-grained (Linux).
    Native,
    // A high-resolution waitable timer (Windows 10 1803 and later).
    HighResolutionTimer,
    // The system timer raised to 1 ms (timeBeginPeriod) while a timed sleep is pending,
    // and given back while the thread sleeps untimed (Windows before that).
    RaisedSystemTimer,
};

class TPacerWait final {
public:
    using Clock = std::chrono::steady_clock;

    // Without `highResolutionTimer`, it sleeps as where the system has none.
    explicit TPacerWait(bool highResolutionTimer = true);
    ~TPacerWait();
    TPacerWait(const TPacerWait&) = delete;
    TPacerWait& operator=(const TPacerWait&) = delete;

    // Sleeps until `deadline` or a wake; returns whether it was woken.
    bool WaitUntil(Clock::time_point deadline);
    // Sleeps until a wake, however long: nothing is due.
    void Wait();
    void Wake();

    TWaitPrecision Precision() const;
    // Whether this waiter holds the system timer raised now.
    bool HoldsRaisedSystemTimer() const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> impl_;
};
