#pragma once

#include <cstdint>

// The seven priorities a tick worker can run at, lowest first (0..6); callers rely on
// the order.
enum class TThreadPriority {
    tpIdle,
    tpLowest,
    tpLower,
    tpNormal,
    tpHigher,
    tpHighest,
    tpTimeCritical
};

// The kernel's id of one thread (a tid on Linux), the handle that priorities are set on.
using TThreadId = std::int64_t;

TThreadId CurrentThreadId();

// Puts one worker thread at the given priority. Returns true when the system applied
// the priority as mapped; false when it refused (no privilege), in which case the thread
// keeps the nearest it was allowed. Never throws and never touches the calling thread
// (unless it is the one named).
bool ApplyThreadPriority(TThreadId thread, TThreadPriority priority) noexcept;

// The priority a thread runs at, read back from the system: after a refusal it is not
// the one asked for. Real-time scheduling is tpTimeCritical and SCHED_IDLE tpIdle; a nice
// value is the normal-policy priority nearest to it, so the unprivileged stand-in for
// Time Critical (a low nice value) reads as tpHighest.
TThreadPriority ThreadPriorityOf(TThreadId thread) noexcept;
