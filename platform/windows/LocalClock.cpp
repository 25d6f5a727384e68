/*
 * Reads the system's local time and packs it, milliseconds included, into one double.
 */
#include "platform/LocalClock.h"

#include <windows.h>

double SystemLocalClock::Now() {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return EncodeDateTime(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute,
                          local.wSecond, local.wMilliseconds);
}
