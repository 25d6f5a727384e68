#include "platform/windows/CommandMessageTarget.h"

#include <utility>

bool CommandMessage::IsMarked(HWND window) {
    return reinterpret_cast<std::uintptr_t>(GetPropW(window, kWindowMarkerProperty)) ==
           kWindowsMessage;
}

std::vector<HWND> CommandMessage::FindMainWindows() {
    std::vector<HWND> found;
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, nullptr, kMainWindowCaption))) {
        if (IsMarked(window)) {
            found.push_back(window);
        }
    }
    return found;
}

CommandMessageTarget::CommandMessageTarget(HWND window, Handler handler)
    : window_(window), handler_(std::move(handler)) {
    SetPropW(
        window_, CommandMessage::kWindowMarkerProperty,
        reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(CommandMessage::kWindowsMessage)));
}

CommandMessageTarget::~CommandMessageTarget() {
    // The window may already be gone; then so is its property.
    RemovePropW(window_, CommandMessage::kWindowMarkerProperty);
}

bool CommandMessageTarget::Handle(HWND window, UINT message, WPARAM wParam, LRESULT* result) const {
    if (window != window_ || message != CommandMessage::kWindowsMessage) {
        return false;
    }
    // Only the low 32 bits carry the code; a sender may have sign-extended it or not.
    handler_(static_cast<std::int32_t>(static_cast<std::uint32_t>(wParam)));
    *result = 0;
    return true;
}
