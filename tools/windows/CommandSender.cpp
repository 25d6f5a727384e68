/*
 * Delivers a command code to one Stopwatch main window as a window message. ChooseTarget settles
 * on a window or a reason for having none, and SendCommandMessage then posts the message or sends
 * it and waits. An empty string means success; otherwise the text is the reason that main prints.
 */
#include "tools/CommandSender.h"

#include <windows.h>

#include <vector>

#include "platform/windows/CommandMessageTarget.h"
#include "tools/SendFailures.h"

namespace {

// Window handles carry 32 significant bits, sign-extended on 64-bit Windows; the
// status bar shows those 32 bits.
HWND WindowOf(std::uint32_t handle) {
    // The signed step matters on 64-bit: 0x80000000 becomes 0xFFFFFFFF80000000, where an unsigned
    // widening would leave the upper half zero.
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(static_cast<std::int32_t>(handle)));
}

std::uint32_t HandleOf(HWND window) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
}

struct Target {
    HWND window = nullptr;
    std::string error;
};

Target ChooseTarget(const SendOptions& options) {
    if (options.window) {
        const HWND window = WindowOf(*options.window);
        if (!IsWindow(window)) {
            return {nullptr, NoSuchWindow(*options.window)};
        }
        // A handle can be valid and still belong to another program, so the window must also carry
        // the mark.
        if (!CommandMessage::IsMarked(window)) {
            return {nullptr, NotAMainWindow(*options.window)};
        }
        return {window, {}};
    }
    const auto found = CommandMessage::FindMainWindows();
    if (found.empty()) {
        return {nullptr, NoMainWindowFound()};
    }
    // Never picks one of several; the handles are listed so that the user can name one with
    // --window.
    if (found.size() > 1) {
        std::vector<std::uint32_t> handles;
        for (const HWND window : found) {
            handles.push_back(HandleOf(window));
        }
        return {nullptr, SeveralMainWindows(handles)};
    }
    return {found.front(), {}};
}

}  // namespace

std::string SendCommandMessage(const SendOptions& options) {
    const Target target = ChooseTarget(options);
    if (!target.error.empty()) {
        return target.error;
    }
    // Sign-extended, as a negative code passed to SendMessage in a program would be.
    const auto wParam = static_cast<WPARAM>(static_cast<std::intptr_t>(options.code));
    const auto lParam = static_cast<LPARAM>(options.lparam);
    if (options.post) {
        if (!PostMessageW(target.window, CommandMessage::kWindowsMessage, wParam, lParam)) {
            return NoSuchWindow(HandleOf(target.window));
        }
        return {};
    }
    DWORD_PTR result = 0;
    // Zero means failure or time-out; the receiver's own answer in `result` is not used.
    if (!SendMessageTimeoutW(target.window, CommandMessage::kWindowsMessage, wParam, lParam,
                             SMTO_NORMAL, static_cast<UINT>(options.timeout.count()), &result)) {
        // The window may have closed during the wait, which is told apart from one that is still
        // there but did not answer.
        if (!IsWindow(target.window)) {
            return NoSuchWindow(HandleOf(target.window));
        }
        return NoReply(HandleOf(target.window), options.timeout);
    }
    return {};
}
