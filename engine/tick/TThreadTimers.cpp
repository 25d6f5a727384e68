#include "engine/tick/TThreadTimers.h"

#include <future>
#include <optional>
#include <utility>
#include <vector>

#include "engine/tick/FrameGrid.h"

namespace {

using Clock = TThreadTimers::Clock;

struct TPost {
    int source;
    std::uint64_t generation;
};

}  // namespace

TThreadTimers::TThreadTimers(ITickDispatcher& dispatcher, const ITickClock& clock)
    : dispatcher_(dispatcher), clock_(clock) {
    std::promise<TThreadId> started;
    auto pacer = started.get_future();
    thread_ = std::thread([this, started = std::move(started)]() mutable {
        started.set_value(CurrentThreadId());
        Run();
    });
    // Priorities are set on the thread's id, so it must be known before anyone sets one;
    // an id of 0 would mean the calling (GUI) thread.
    pacer_ = pacer.get();
}

TThreadTimers::~TThreadTimers() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    pacerWait_.Wake();
    thread_.join();
}

TThreadTimers::TSlot* TThreadTimers::Slot(int source) {
    if (source < 1 || source > kSourceCount) {
        return nullptr;
    }
    return &slots_[static_cast<std::size_t>(source - 1)];
}

const TThreadTimers::TSlot* TThreadTimers::Slot(int source) const {
    return const_cast<TThreadTimers*>(this)->Slot(source);
}

// Under the lock: the pacing thread works out its next wake-up again.
void TThreadTimers::Changed() {
    changed_ = true;
    pacerWait_.Wake();
}

bool TThreadTimers::Enabled(int source) const {
    std::lock_guard lock(mutex_);
    const TSlot* slot = Slot(source);
    return slot != nullptr && slot->source.Enabled();
}

void TThreadTimers::SetEnabled(int source, bool enabled) {
    std::lock_guard lock(mutex_);
    if (TSlot* slot = Slot(source);
        slot != nullptr && slot->source.SetEnabled(enabled, clock_.Now())) {
        Changed();
    }
}

int TThreadTimers::Interval(int source) const {
    std::lock_guard lock(mutex_);
    const TSlot* slot = Slot(source);
    return slot != nullptr ? slot->source.Interval() : 0;
}

void TThreadTimers::SetInterval(int source, int ms) {
    std::lock_guard lock(mutex_);
    if (TSlot* slot = Slot(source)) {
        slot->source.SetInterval(ms);
        Changed();
    }
}

std::int64_t TThreadTimers::RedrawStep(int source) const {
    std::lock_guard lock(mutex_);
    const TSlot* slot = Slot(source);
    return slot != nullptr ? slot->source.RedrawStep() : 0;
}

void TThreadTimers::SetRedrawStep(int source, std::int64_t ticks) {
    std::lock_guard lock(mutex_);
    if (TSlot* slot = Slot(source); slot != nullptr && slot->source.RedrawStep() != ticks) {
        slot->source.SetRedrawStep(ticks);
        Changed();
    }
}

void TThreadTimers::SetFrame(Clock::duration frame) {
    std::lock_guard lock(mutex_);
    frame_ = frame;
    Changed();
}

TThreadPriority TThreadTimers::ThreadPriority() const {
    return priority_;
}

bool TThreadTimers::SetThreadPriority(TThreadPriority priority) {
    const bool granted = ApplyThreadPriority(pacer_, priority);
    // What the thread runs at now: after a refusal, not what was asked.
    priority_ = ThreadPriorityOf(pacer_);
    return granted;
}

void TThreadTimers::SetOnTimer(int source, Handler handler) {
    if (TSlot* slot = Slot(source)) {
        slot->handler = std::move(handler);
    }
}

void TThreadTimers::Deliver(int source, std::uint64_t generation) {
    TSlot* slot = Slot(source);
    if (slot == nullptr) {
        return;
    }
    std::int64_t ticks = 0;
    {
        std::lock_guard lock(mutex_);
        // A hand-over of an earlier enable period may still be queued: it belongs to a
        // source that has been switched off since, so it is dropped.
        if (!slot->source.Enabled() || generation != slot->source.Generation()) {
            return;
        }
        slot->source.SetAwaitingDelivery(false);
        ticks = slot->source.Collect(clock_.Now());
    }
    if (slot->handler) {
        slot->handler(ticks);
    }
}

std::int64_t TThreadTimers::Collect(int source) {
    std::lock_guard lock(mutex_);
    TSlot* slot = Slot(source);
    return slot != nullptr ? slot->source.Collect(clock_.Now()) : 0;
}

// Sleeps until the earliest due hand-over, rounded up to the frame grid, or until a
// change; then posts every source that is due. A source whose last hand-over has not
// been delivered yet (the GUI thread is busy) is not posted again, so a stalled GUI
// thread finds one hand-over per source waiting, not a backlog.
void TThreadTimers::Run() {
    std::unique_lock lock(mutex_);
    std::vector<TPost> due;
    for (;;) {
        if (ending_) {
            return;
        }
        std::optional<Clock::time_point> wake;
        for (const TSlot& slot : slots_) {
            if (const auto next = slot.source.NextDue(); next && (!wake || *next < *wake)) {
                wake = next;
            }
        }
        changed_ = false;
        // A sleep for a span, not until a time point: the clock may be a test's.
        const auto span =
            wake ? std::optional(RoundUpToFrame(*wake, frame_) - clock_.Now()) : std::nullopt;
        lock.unlock();
        // The sleep is the system's: the lock is free meanwhile, and a change wakes it.
        bool woken = true;
        if (span) {
            woken = pacerWait_.WaitUntil(TPacerWait::Clock::now() + *span);
        } else {
            pacerWait_.Wait();
        }
        lock.lock();
        if (woken || changed_ || ending_) {
            continue;
        }

        const auto now = clock_.Now();
        due.clear();
        for (int n = 1; n <= kSourceCount; ++n) {
            TTickSource& source = Slot(n)->source;
            const auto next = source.NextDue();
            if (!next || *next > now) {
                continue;
            }
            if (!source.AwaitingDelivery()) {
                due.push_back({n, source.Generation()});
            }
            source.Posted(now);
        }
        lock.unlock();
        for (const TPost& post : due) {
            dispatcher_.PostTick(post.source, post.generation);
        }
        lock.lock();
    }
}
