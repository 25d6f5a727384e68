#include "platform/PacerWait.h"

#include <windows.h>
// After windows.h, which it needs.
#include <timeapi.h>

#include <algorithm>
#include <atomic>

// Windows: a plain timed wait ends on the system timer's tick, 15.6 ms by default, far
// coarser than a display frame. A high-resolution waitable timer ends on time without
// changing anything for the rest of the system; where there is none, the system timer is
// raised to 1 ms, but only while a hand-over is pending, since a raised timer costs the
// whole machine power.

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {

constexpr UINT kRaisedPeriodMs = 1;

}  // namespace

struct TPacerWait::TImpl {
    explicit TImpl(bool highResolutionTimer)
        : timer(highResolutionTimer
                    ? CreateWaitableTimerExW(
                          nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS)
                    : nullptr) {}

    HANDLE wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // auto-reset: one wake, one end
    HANDLE timer;  // none where the system does not offer it
    std::atomic<bool> raised = false;

    void Raise() {
        if (!raised.exchange(true)) {
            timeBeginPeriod(kRaisedPeriodMs);
        }
    }
    void Lower() {
        if (raised.exchange(false)) {
            timeEndPeriod(kRaisedPeriodMs);
        }
    }
};

TPacerWait::TPacerWait(bool highResolutionTimer)
    : impl_(std::make_unique<TImpl>(highResolutionTimer)) {}

TPacerWait::~TPacerWait() {
    impl_->Lower();
    if (impl_->timer != nullptr) {
        CloseHandle(impl_->timer);
    }
    CloseHandle(impl_->wake);
}

bool TPacerWait::WaitUntil(Clock::time_point deadline) {
    const auto left = std::max(deadline - Clock::now(), Clock::duration::zero());
    if (impl_->timer != nullptr) {
        // Negative: relative to now, in units of 100 ns.
        LARGE_INTEGER due;
        due.QuadPart =
            -std::chrono::duration_cast<std::chrono::duration<LONGLONG, std::ratio<1, 10000000>>>(
                 left)
                 .count();
        SetWaitableTimer(impl_->timer, &due, 0, nullptr, nullptr, FALSE);
        const HANDLE handles[] = {impl_->wake, impl_->timer};
        const bool woken = WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0;
        // A timer that has fired is spent; only one still pending is stopped, so that it
        // cannot go off for nothing. Each call is a round trip to the wine server under Wine.
        if (woken) {
            CancelWaitableTimer(impl_->timer);
        }
        return woken;
    }
    impl_->Raise();
    // Rounded up: a wait that ends early only costs the caller another round.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return WaitForSingleObject(impl_->wake, static_cast<DWORD>(ms)) == WAIT_OBJECT_0;
}

void TPacerWait::Wait() {
    // Nothing is due: the system timer goes back to what others asked for.
    impl_->Lower();
    WaitForSingleObject(impl_->wake, INFINITE);
}

void TPacerWait::Wake() {
    SetEvent(impl_->wake);
}

TWaitPrecision TPacerWait::Precision() const {
    return impl_->timer != nullptr ? TWaitPrecision::HighResolutionTimer
                                   : TWaitPrecision::RaisedSystemTimer;
}

bool TPacerWait::HoldsRaisedSystemTimer() const {
    return impl_->raised;
}
