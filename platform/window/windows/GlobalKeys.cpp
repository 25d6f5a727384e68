/*
 * Passes the native messages of Qt's windows to target_, whose callback runs handler_ with the
 * key's index; a message it handles goes no further.
 */
#include "platform/window/GlobalKeys.h"

#include <QCoreApplication>
#include <utility>

// keys_ is declared before target_, so the list is in place when target_ is built from it; the
// parameter `keys` is already moved from.
GlobalKeys::GlobalKeys(WId window, std::vector<TGlobalKey> keys, Handler handler)
    : keys_(std::move(keys)),
      handler_(std::move(handler)),
      target_(reinterpret_cast<HWND>(window), keys_,
              [this](std::size_t index) { handler_(index); }) {
    held_ = target_.Held();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

GlobalKeys::~GlobalKeys() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool GlobalKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
    // WM_HOTKEY is posted; the window procedure shows it here once (see the command
    // message's receiver).
    if (eventType != "windows_generic_MSG") {
        return false;
    }
    const auto* msg = static_cast<const MSG*>(message);
    if (!target_.Handle(msg->hwnd, msg->message, msg->wParam)) {
        return false;
    }
    *result = 0;
    return true;
}
