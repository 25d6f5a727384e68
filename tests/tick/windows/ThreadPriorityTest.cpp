// Each of the seven priorities lands on its own Windows level, on the pacing thread and
// only on it.
#include <gtest/gtest.h>

#include <windows.h>
// Needs windows.h first.
#include <tlhelp32.h>

#include <functional>
#include <thread>

#include "engine/tick/TThreadTimers.h"
#include "platform/ThreadPriority.h"
#include "tick/QueueDispatcher.h"

namespace {

// Opening by id lets the test ask about a thread it did not start. A thread that cannot be opened,
// such as one that ended after the snapshot, gives THREAD_PRIORITY_ERROR_RETURN, which is also
// what GetThreadPriority returns on failure and which equals none of the seven levels.
int LevelOf(DWORD threadId) {
    const HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, threadId);
    if (thread == nullptr) {
        return THREAD_PRIORITY_ERROR_RETURN;
    }
    const int level = GetThreadPriority(thread);
    CloseHandle(thread);
    return level;
}

// The threads of this process whose level matches.
int CountThreads(const std::function<bool(int level)>& match) {
    // A thread snapshot covers the whole system whatever process id is passed, hence the owner
    // check in the loop.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    EXPECT_NE(snapshot, INVALID_HANDLE_VALUE);
    THREADENTRY32 entry{};
    // Thread32First fails unless dwSize is set beforehand.
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) {
            count += match(LevelOf(entry.th32ThreadID)) ? 1 : 0;
        }
    }
    CloseHandle(snapshot);
    return count;
}

}  // namespace

TEST(ThreadPriority, EachPriorityIsItsWindowsLevel) {
    // The levels as Windows numbers them; the visits cross from each end to the other.
    const struct {
        TThreadPriority priority;
        int level;
    } rows[] = {
        {TThreadPriority::tpTimeCritical, 15}, {TThreadPriority::tpIdle, -15},
        {TThreadPriority::tpHighest, 2},       {TThreadPriority::tpLowest, -2},
        {TThreadPriority::tpHigher, 1},        {TThreadPriority::tpLower, -1},
        {TThreadPriority::tpNormal, 0},
    };
    const int gui = LevelOf(GetCurrentThreadId());
    // The levels are set on a thread of its own, so they end with it; the calling thread's level
    // is compared after the join.
    std::thread probe([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(static_cast<int>(row.priority));
            EXPECT_TRUE(ApplyThreadPriority(CurrentThreadId(), row.priority));
            EXPECT_EQ(GetThreadPriority(GetCurrentThread()), row.level);
            EXPECT_EQ(ThreadPriorityOf(CurrentThreadId()), row.priority);
        }
    });
    probe.join();
    EXPECT_EQ(LevelOf(GetCurrentThreadId()), gui);
}

TEST(ThreadPriority, ReachesThePacingThreadAndNeverTheCallingThread) {
    QueueDispatcher dispatcher;
    TThreadTimers timers(dispatcher);
    const int gui = LevelOf(GetCurrentThreadId());
    // The counts below cover the whole process, so a thread already at the lowest level would make
    // a count of 1 prove nothing about the pacer.
    ASSERT_EQ(CountThreads([](int level) { return level == THREAD_PRIORITY_LOWEST; }), 0);

    timers.SetThreadPriority(TThreadPriority::tpLowest);
    // Counted straight after the call, with no wait: the level has to be in place when
    // SetThreadPriority returns.
    EXPECT_EQ(CountThreads([](int level) { return level == THREAD_PRIORITY_LOWEST; }), 1);

    timers.SetThreadPriority(TThreadPriority::tpTimeCritical);
    EXPECT_EQ(CountThreads([](int level) { return level == THREAD_PRIORITY_TIME_CRITICAL; }), 1);
    EXPECT_EQ(LevelOf(GetCurrentThreadId()), gui);
}
