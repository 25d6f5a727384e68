// Priorities reach the workers (and only them) at once; a refusal by the system is
// reported, never thrown, and does not stop the ticks.
#include <gtest/gtest.h>

#include <dirent.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/tick/TThreadTimers.h"
#include "platform/ThreadPriority.h"
#include "tick/QueueDispatcher.h"

using namespace std::chrono_literals;

namespace {

struct TSchedule {
    int policy;
    int nice;  // what getpriority reports; only meaningful under SCHED_OTHER
    bool operator==(const TSchedule&) const = default;
};

TSchedule ScheduleOf(pid_t tid) {
    return {sched_getscheduler(tid), getpriority(PRIO_PROCESS, static_cast<id_t>(tid))};
}

int CountThreads(const std::function<bool(const TSchedule&)>& match) {
    int count = 0;
    DIR* dir = opendir("/proc/self/task");
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') {
            count += match(ScheduleOf(static_cast<pid_t>(std::stoi(entry->d_name)))) ? 1 : 0;
        }
    }
    closedir(dir);
    return count;
}

// Takes CAP_SYS_NICE from the calling thread only (capabilities are per thread), so that
// raising a priority is refused as it is for an ordinary user.
void DropNicePrivilegeOfThisThread() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
    data[CAP_SYS_NICE / 32].effective &= ~(1u << (CAP_SYS_NICE % 32));
    ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
}

// Sets the soft limits on real-time priority and nice for the test's span (the process's
// limits, restored after). Raising a hard limit needs root; Applied() tells.
class ScopedPriorityLimits {
public:
    ScopedPriorityLimits(rlim_t rtprio, rlim_t nice)
        : applied_(Set(RLIMIT_RTPRIO, rtprio, rtprio_) && Set(RLIMIT_NICE, nice, nice_)) {}
    ~ScopedPriorityLimits() {
        setrlimit(RLIMIT_RTPRIO, &rtprio_);
        setrlimit(RLIMIT_NICE, &nice_);
    }
    bool Applied() const { return applied_; }

private:
    static bool Set(int resource, rlim_t soft, rlimit& saved) {
        getrlimit(resource, &saved);
        const rlimit limit{soft, std::max(soft, saved.rlim_max)};
        return setrlimit(resource, &limit) == 0;
    }

    rlimit rtprio_{};
    rlimit nice_{};
    bool applied_;
};

// Runs `body` on a thread without CAP_SYS_NICE under limits of 0, as an ordinary user.
void AsOrdinaryUser(const std::function<void()>& body) {
    const ScopedPriorityLimits none(0, 0);
    ASSERT_TRUE(none.Applied());
    std::thread unprivileged([&] {
        DropNicePrivilegeOfThisThread();
        body();
    });
    unprivileged.join();
}

}  // namespace

TEST(ThreadPriority, EachGrantedPriorityHasItsPlaceInTheOrder) {
    // SCHED_FIFO stands above every nice value and SCHED_IDLE below. The visits cross
    // every change of policy; the first three are lowerings, which nobody is refused.
    const struct {
        TThreadPriority priority;
        int policy;
        int nice;
    } rows[] = {
        {TThreadPriority::tpLower, SCHED_OTHER, 5},
        {TThreadPriority::tpLowest, SCHED_OTHER, 10},
        {TThreadPriority::tpIdle, SCHED_IDLE, 0},
        {TThreadPriority::tpHigher, SCHED_OTHER, -5},
        {TThreadPriority::tpTimeCritical, SCHED_FIFO, 0},
        {TThreadPriority::tpHighest, SCHED_OTHER, -10},
        {TThreadPriority::tpIdle, SCHED_IDLE, 0},
        {TThreadPriority::tpTimeCritical, SCHED_FIFO, 0},
        {TThreadPriority::tpNormal, SCHED_OTHER, 0},
    };
    const TSchedule gui = ScheduleOf(gettid());
    std::thread probe([&] {
        const TThreadId self = CurrentThreadId();
        int granted = 0;
        for (const auto& row : rows) {
            SCOPED_TRACE(static_cast<int>(row.priority));
            if (ApplyThreadPriority(self, row.priority)) {
                ++granted;
                const TSchedule now = ScheduleOf(gettid());
                EXPECT_EQ(now.policy, row.policy);
                if (row.policy == SCHED_OTHER) {
                    EXPECT_EQ(now.nice, row.nice);
                }
            }
        }
        EXPECT_GE(granted, 3);
    });
    probe.join();
    EXPECT_EQ(ScheduleOf(gettid()), gui);
}

TEST(ThreadPriority, ReachesThePacingThreadAndNeverTheCallingThread) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    const TSchedule gui = ScheduleOf(gettid());
    const auto lowest = [](const TSchedule& s) { return s == TSchedule{SCHED_OTHER, 10}; };
    const auto fifo = [](const TSchedule& s) { return s.policy == SCHED_FIFO; };
    ASSERT_EQ(CountThreads(lowest), 0);

    timers.SetThreadPriority(TThreadPriority::tpLowest);
    EXPECT_EQ(CountThreads(lowest), 1);

    const bool granted = timers.SetThreadPriority(TThreadPriority::tpTimeCritical);
    if (granted) {
        EXPECT_EQ(CountThreads(fifo), 1);
    }
    EXPECT_EQ(timers.ThreadPriority(), TThreadPriority::tpTimeCritical);
    EXPECT_EQ(ScheduleOf(gettid()), gui);
}

TEST(ThreadPriority, ARefusedPriorityIsReportedAndTheTicksGoOn) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    AsOrdinaryUser([&] {
        EXPECT_FALSE(timers.SetThreadPriority(TThreadPriority::tpTimeCritical));
        EXPECT_FALSE(timers.SetThreadPriority(TThreadPriority::tpHighest));
        timers.SetThreadPriority(TThreadPriority::tpHigher);
    });

    // The priority in effect, not the one asked for.
    EXPECT_EQ(timers.ThreadPriority(), TThreadPriority::tpNormal);
    int handled = 0;
    timers.SetInterval(7, 1);
    timers.SetRedrawStep(7, 1);
    timers.SetFrame(1ms);
    timers.SetOnTimer(7, [&handled](std::int64_t) { ++handled; });
    timers.SetEnabled(7, true);
    ASSERT_TRUE(dispatcher.WaitForPosts(7, 1, 2s));
    dispatcher.Drain(timers);
    EXPECT_GE(handled, 1);
}

TEST(ThreadPriority, WithoutAWayBackBelowNormalIsRefusedAndTheWorkerStays) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    AsOrdinaryUser([&] {
        for (const auto priority :
             {TThreadPriority::tpLower, TThreadPriority::tpLowest, TThreadPriority::tpIdle}) {
            EXPECT_FALSE(timers.SetThreadPriority(priority));
            EXPECT_EQ(CountThreads([](const TSchedule& s) { return s.policy == SCHED_IDLE; }), 0);
            EXPECT_EQ(CountThreads([](const TSchedule& s) { return s.nice > 0; }), 0);
        }
        EXPECT_TRUE(timers.SetThreadPriority(TThreadPriority::tpNormal));
    });
}

TEST(ThreadPriority, RefusedTimeCriticalFallsBackToTheLowestNiceAllowed) {
    const ScopedPriorityLimits limits(0, 25);  // nice down to 20 - 25 = -5
    if (!limits.Applied()) {
        GTEST_SKIP() << "cannot raise RLIMIT_NICE here";
    }
    std::thread unprivileged([] {
        DropNicePrivilegeOfThisThread();
        EXPECT_FALSE(ApplyThreadPriority(CurrentThreadId(), TThreadPriority::tpTimeCritical));
        EXPECT_EQ(ScheduleOf(gettid()), (TSchedule{SCHED_OTHER, -5}));
    });
    unprivileged.join();
}
