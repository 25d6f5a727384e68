#include "platform/ThreadPriority.h"

#include <linux/capability.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

// Linux mapping, keeping the order of the seven priorities:
//   tpIdle          SCHED_IDLE (below every nice value)
//   tpLowest        SCHED_OTHER, nice 10
//   tpLower         SCHED_OTHER, nice 5
//   tpNormal        SCHED_OTHER, nice 0
//   tpHigher        SCHED_OTHER, nice -5
//   tpHighest       SCHED_OTHER, nice -10
//   tpTimeCritical  SCHED_FIFO at its lowest real-time priority: above every normal thread,
//                   below the system's own real-time threads. Without the privilege for it,
//                   SCHED_OTHER at the lowest nice value the system allows (at best -20).
// Lowering a nice value or entering SCHED_FIFO needs CAP_SYS_NICE or a matching
// RLIMIT_NICE / RLIMIT_RTPRIO; a refusal leaves the thread as close as it may go.
// Below normal is a one-way street for a thread that could not come back to nice 0
// (an ordinary user's default): there tpLower, tpLowest and tpIdle are refused and
// leave the thread as it is, rather than stranding the ticks at a low priority.

namespace {

constexpr int kNice[] = {19, 10, 5, 0, -5, -10, -20};

// The lowest nice value RLIMIT_NICE lets an unprivileged thread reach.
int NiceFloor() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NICE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return -20;
    }
    return std::clamp(20 - static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 40)), -20, 19);
}

bool HasNicePrivilege() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    return (data[CAP_SYS_NICE / 32].effective & (1u << (CAP_SYS_NICE % 32))) != 0;
}

// Whether a thread sent below normal could be brought back to nice 0 by this thread.
bool CanReturnToNormal() {
    return NiceFloor() <= 0 || HasNicePrivilege();
}

bool SetPolicy(pid_t tid, int policy, int rtPriority) {
    sched_param param{};
    param.sched_priority = rtPriority;
    return sched_setscheduler(tid, policy, &param) == 0;
}

// Sets the nice value, or the nearest to it that the system allows when it refuses.
bool SetNiceOrNearest(pid_t tid, int nice) {
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice) == 0) {
        return true;
    }
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
    const int nearest = std::max(nice, NiceFloor());
    if (errno == 0 && nearest < current) {
        setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nearest);
    }
    return false;
}

// A normal-policy nice level; leaving SCHED_IDLE or SCHED_FIFO first, since a nice
// value means nothing under either.
bool ApplyNormalPolicy(pid_t tid, int nice) {
    if (sched_getscheduler(tid) != SCHED_OTHER && !SetPolicy(tid, SCHED_OTHER, 0)) {
        return false;
    }
    return SetNiceOrNearest(tid, nice);
}

}  // namespace

TThreadId CurrentThreadId() {
    return gettid();
}

bool ApplyThreadPriority(TThreadId thread, TThreadPriority priority) noexcept {
    const auto tid = static_cast<pid_t>(thread);
    if (tid <= 0) {
        return false;  // 0 would name the calling thread
    }
    const int nice = kNice[static_cast<int>(priority)];
    if (priority < TThreadPriority::tpNormal && !CanReturnToNormal()) {
        return false;
    }
    switch (priority) {
        case TThreadPriority::tpIdle:
            if (SetPolicy(tid, SCHED_IDLE, 0)) {
                return true;
            }
            ApplyNormalPolicy(tid, nice);
            return false;
        case TThreadPriority::tpTimeCritical:
            if (SetPolicy(tid, SCHED_FIFO, sched_get_priority_min(SCHED_FIFO))) {
                return true;
            }
            ApplyNormalPolicy(tid, nice);
            return false;
        default:
            return ApplyNormalPolicy(tid, nice);
    }
}

TThreadPriority ThreadPriorityOf(TThreadId thread) noexcept {
    const auto tid = static_cast<pid_t>(thread);
    switch (sched_getscheduler(tid)) {
        case SCHED_FIFO:
        case SCHED_RR:
            return TThreadPriority::tpTimeCritical;
        case SCHED_IDLE:
            return TThreadPriority::tpIdle;
        default:
            break;
    }
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
    if (errno != 0) {
        return TThreadPriority::tpNormal;
    }
    auto nearest = TThreadPriority::tpNormal;
    for (const auto priority : {TThreadPriority::tpLowest, TThreadPriority::tpLower,
                                TThreadPriority::tpHigher, TThreadPriority::tpHighest}) {
        if (std::abs(nice - kNice[static_cast<int>(priority)]) <
            std::abs(nice - kNice[static_cast<int>(nearest)])) {
            nearest = priority;
        }
    }
    return nearest;
}
