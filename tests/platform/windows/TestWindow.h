#pragma once

#include <windows.h>

#include <cstdint>

// A plain top-level window of a class of its own, whose messages go to `procedure`.
inline HWND CreateTestWindow(WNDPROC procedure, const wchar_t* className) {
    WNDCLASSW description{};
    description.lpfnWndProc = procedure;
    description.hInstance = GetModuleHandleW(nullptr);
    description.lpszClassName = className;
    // A second call finds the class registered already; its atom is looked up by name.
    RegisterClassW(&description);
    return CreateWindowExW(0, className, L"Target", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Hands every message waiting in this thread's queue to its window procedure.
inline void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
}
