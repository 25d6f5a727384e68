#include "platform/PacerWait.h"

#include <condition_variable>
#include <mutex>

// Linux: a condition variable's timed wait ends within microseconds of its deadline.

struct TPacerWait::TImpl {
    std::mutex mutex;
    std::condition_variable woken;
    bool wake = false;
};

// Linux has no coarser way to fall back to.
TPacerWait::TPacerWait(bool) : impl_(std::make_unique<TImpl>()) {}

TPacerWait::~TPacerWait() = default;

bool TPacerWait::WaitUntil(Clock::time_point deadline) {
    std::unique_lock lock(impl_->mutex);
    const bool woken = impl_->woken.wait_until(lock, deadline, [this] { return impl_->wake; });
    impl_->wake = false;
    return woken;
}

void TPacerWait::Wait() {
    std::unique_lock lock(impl_->mutex);
    impl_->woken.wait(lock, [this] { return impl_->wake; });
    impl_->wake = false;
}

void TPacerWait::Wake() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->wake = true;
    }
    impl_->woken.notify_one();
}

TWaitPrecision TPacerWait::Precision() const {
    return TWaitPrecision::Native;
}

bool TPacerWait::HoldsRaisedSystemTimer() const {
    return false;
}
