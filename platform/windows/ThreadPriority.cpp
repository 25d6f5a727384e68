#include "platform/ThreadPriority.h"

#include <windows.h>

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
    const HANDLE handle = OpenThread(THREAD_QUERY_INFORMATION, FALSE, static_cast<DWORD>(thread));
    if (handle == nullptr) {
        return TThreadPriority::tpNormal;
    }
    const int level = GetThreadPriority(handle);
    CloseHandle(handle);
    // The level at or below the thread's, so a level between two of ours reads as the lower.
    int found = 0;
    for (int p = 0; p < static_cast<int>(std::size(kWindowsLevel)); ++p) {
        if (kWindowsLevel[p] <= level) {
            found = p;
        }
    }
    return static_cast<TThreadPriority>(found);
}
