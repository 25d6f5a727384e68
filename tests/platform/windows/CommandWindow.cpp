// command_window [--unmarked | --stall]: stands in for the main window in a process of
// its own. Prints its handle text, then every command code it takes, one line each,
// until it is closed; each command takes 200 ms. --unmarked: the caption alone, without
// the command message. --stall: takes no message for 30 s after printing the handle, as
// a hung program.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/HandleText.h"
#include "platform/windows/CommandMessageTarget.h"

namespace {

CommandMessageTarget* gTarget = nullptr;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (gTarget != nullptr && gTarget->Handle(window, message, wParam, &result)) {
        return result;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void PrintLine(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const bool marked = !(argc > 1 && std::strcmp(argv[1], "--unmarked") == 0);
    const bool stall = argc > 1 && std::strcmp(argv[1], "--stall") == 0;

    WNDCLASSW description{};
    description.lpfnWndProc = Procedure;
    description.hInstance = GetModuleHandleW(nullptr);
    description.lpszClassName = L"CommandWindow";
    RegisterClassW(&description);
    const HWND window = CreateWindowExW(0, L"CommandWindow", CommandMessage::kMainWindowCaption,
                                        WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                        description.hInstance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    std::unique_ptr<CommandMessageTarget> target;
    if (marked) {
        target = std::make_unique<CommandMessageTarget>(window, [](std::int32_t code) {
            // A command that takes a while, so that a client that did not wait for it
            // has ended before it is done.
            Sleep(200);
            PrintLine(std::to_string(code));
        });
        gTarget = target.get();
    }
    PrintLine(HandleText(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window))));
    if (stall) {
        Sleep(30'000);
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    gTarget = nullptr;
    return 0;
}
