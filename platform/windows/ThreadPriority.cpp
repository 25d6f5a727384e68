#include "platform/ThreadPriority.h"

#include <windows.h>

#include <cstdlib>
#include <iterator>

// One to one onto the seven Windows levels, in the same order. None of them needs a
// privilege inside the normal priority class, so a refusal means the thread is gone.

namespace {

constexpr int kWindowsLevel[] = {THREAD_PRIORITY_IDLE,         THREAD_PRIORITY_LOWEST,
                                 THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_NORMAL,
                                 THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST,
                                 THREAD_PRIORITY_TIME_CRITICAL};

}  // namespace

TThreadId CurrentThreadId() {
    return GetCurrentThreadId();
}

bool ApplyThreadPriority(TThreadId thread, TThreadPriority priority) noexcept {
    if (thread <= 0 || thread > MAXDWORD) {
        return false;
    }
    const HANDLE handle = OpenThread(THREAD_SET_INFORMATION, FALSE, static_cast<DWORD>(thread));
    if (handle == nullptr) {
        return false;
    }
    const bool applied =
        ::SetThreadPriority(handle, kWindowsLevel[static_cast<int>(priority)]) != FALSE;
    CloseHandle(handle);
    return applied;
}

TThreadPriority ThreadPriorityOf(TThreadId thread) noexcept {
    if (thread <= 0 || thread > MAXDWORD) {
        return TThreadPriority::tpNormal;
    }
    const HANDLE handle =
        OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(thread));
    if (handle == nullptr) {
        return TThreadPriority::tpNormal;
    }
    const int level = GetThreadPriority(handle);
    CloseHandle(handle);
    if (level == THREAD_PRIORITY_ERROR_RETURN) {
        return TThreadPriority::tpNormal;
    }
    // Outside the normal priority class a thread may sit between our levels.
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(std::size(kWindowsLevel)); ++i) {
        if (std::abs(level - kWindowsLevel[i]) < std::abs(level - kWindowsLevel[nearest])) {
            nearest = i;
        }
    }
    return static_cast<TThreadPriority>(nearest);
}
