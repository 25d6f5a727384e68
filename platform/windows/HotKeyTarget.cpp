/*
 * Registers Ctrl+Shift hot keys for a window at construction, maps their WM_HOTKEY messages back
 * to key indexes in Handle, and at destruction releases just the ones that were registered.
 */
#include "platform/windows/HotKeyTarget.h"

#include <utility>

namespace {

// Function keys count from F1, so number 5 gives VK_F1 + 4; other keys use the digit's character
// code, so 5 gives '5'.
UINT VirtualKeyOf(TGlobalKey key) {
    return key.kind == TGlobalKey::Kind::Function ? VK_F1 + static_cast<UINT>(key.number - 1)
                                                  : '0' + static_cast<UINT>(key.number);
}

}  // namespace

HotKeyTarget::HotKeyTarget(HWND window, const std::vector<TGlobalKey>& keys, Handler handler)
    : window_(window), handler_(std::move(handler)), registered_(keys.size(), false) {
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // A held key sends one WM_HOTKEY, not one per repeat.
        registered_[index] =
            RegisterHotKey(window_, static_cast<int>(index + 1),
                           MOD_CONTROL | MOD_SHIFT | MOD_NOREPEAT, VirtualKeyOf(keys[index]));
        // A refused key keeps its slot, so the ids of later keys don't shift.
        if (!registered_[index]) {
            held_.push_back(keys[index]);
        }
    }
}

HotKeyTarget::~HotKeyTarget() {
    for (std::size_t index = 0; index < registered_.size(); ++index) {
        if (registered_[index]) {
            UnregisterHotKey(window_, static_cast<int>(index + 1));
        }
    }
}

bool HotKeyTarget::Handle(HWND window, UINT message, WPARAM wParam) const {
    if (window != window_ || message != WM_HOTKEY) {
        return false;
    }
    // Ids 1 … n are ours; the system's own (IDHOT_SNAPDESKTOP, …) are negative.
    const auto id = static_cast<std::size_t>(wParam);
    // A negative id becomes a huge size_t here and fails the upper bound before it can index
    // registered_.
    if (id < 1 || id > registered_.size() || !registered_[id - 1]) {
        return false;
    }
    handler_(id - 1);
    return true;
}
