// window_probe COMMAND: looks at the running Stopwatch from another process, as a user's
// tools would, for the tests under Wine.
//   alpha       the main window's layered-window alpha, 255 when it is not layered
//   priorities  the priority (GetThreadPriority) of every thread of its process, one a line
//   close       asks the main window to close, as its title bar's close button does
//   clipboard   the text on the clipboard, in UTF-8
//   focus       makes the main window the foreground window, which takes the keyboard
//   shown       the titles of the process's visible top-level windows, one a line, in UTF-8
// Exits with 1 when there is not exactly one running Stopwatch.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/windows/CommandMessageTarget.h"

namespace {

int PrintAlpha(HWND window) {
    BYTE alpha = 255;
    DWORD flags = 0;
    if ((GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0 &&
        GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) && (flags & LWA_ALPHA) == 0) {
        alpha = 255;
    }
    std::printf("%d\n", alpha);
    return 0;
}

int PrintPriorities(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return 1;
    }
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != process) {
            continue;
        }
        if (const HANDLE thread =
                OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ThreadID)) {
            std::printf("%d\n", GetThreadPriority(thread));
            CloseHandle(thread);
        }
    }
    CloseHandle(snapshot);
    return 0;
}

void PutUtf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    std::fputs(utf8.c_str(), stdout);
}

int PrintClipboard() {
    if (!OpenClipboard(nullptr)) {
        return 1;
    }
    int result = 1;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            PutUtf8(text);
            GlobalUnlock(data);
            result = 0;
        }
    }
    CloseClipboard();
    return result;
}

BOOL CALLBACK PrintIfShown(HWND window, LPARAM process) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == static_cast<DWORD>(process) && IsWindowVisible(window)) {
        wchar_t title[256] = {};
        GetWindowTextW(window, title, static_cast<int>(std::size(title)));
        PutUtf8(title);
        std::fputs("\n", stdout);
    }
    return TRUE;
}

int PrintShown(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return EnumWindows(PrintIfShown, static_cast<LPARAM>(process)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "clipboard") == 0) {
        return PrintClipboard();
    }
    const auto windows = CommandMessage::FindMainWindows();
    if (argc != 2 || windows.size() != 1) {
        std::fprintf(stderr, "window_probe: %zu running Stopwatch windows\n", windows.size());
        return 1;
    }
    const HWND window = windows.front();
    if (std::strcmp(argv[1], "alpha") == 0) {
        return PrintAlpha(window);
    }
    if (std::strcmp(argv[1], "priorities") == 0) {
        return PrintPriorities(window);
    }
    if (std::strcmp(argv[1], "shown") == 0) {
        return PrintShown(window);
    }
    if (std::strcmp(argv[1], "focus") == 0) {
        return SetForegroundWindow(window) ? 0 : 1;
    }
    if (std::strcmp(argv[1], "close") == 0) {
        return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    std::fprintf(stderr, "window_probe: alpha, priorities, shown, focus, close or clipboard\n");
    return 2;
}
