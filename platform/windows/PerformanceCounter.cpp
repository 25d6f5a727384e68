/*
 * Wraps the Windows performance counter; a count divided by the frequency gives seconds, so
 * callers need both values.
 */
#include "platform/PerformanceCounter.h"

#include <windows.h>

std::int64_t SystemPerformanceCounter::QueryPerformanceCounter() {
    LARGE_INTEGER count{};
    ::QueryPerformanceCounter(&count);
    return count.QuadPart;
}

std::int64_t SystemPerformanceCounter::QueryPerformanceFrequency() {
    LARGE_INTEGER frequency{};
    ::QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}
