#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/GlobalKey.h"

// Hot keys of one window: Ctrl+Shift with each key, registered without auto-repeat. The
// window procedure (or, under Qt, the native event filter) hands every message of the
// window to Handle. Uses no Qt.
class HotKeyTarget final {
public:
    using Handler = std::function<void(std::size_t index)>;

    // Registers keys[i] under the id i + 1; the destructor unregisters them.
    HotKeyTarget(HWND window, const std::vector<TGlobalKey>& keys, Handler handler);
    ~HotKeyTarget();
    HotKeyTarget(const HotKeyTarget&) = delete;
    HotKeyTarget& operator=(const HotKeyTarget&) = delete;

    // The keys that another program holds already.
    const std::vector<TGlobalKey>& Held() const { return held_; }

    // Runs the handler when the message is WM_HOTKEY of one of our keys to our window, and
    // says so; any other message is left to the caller.
    bool Handle(HWND window, UINT message, WPARAM wParam) const;

private:
    HWND window_;
    Handler handler_;
    std::vector<bool> registered_;  // by index
    std::vector<TGlobalKey> held_;
};
