#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/GlobalKey.h"

#ifdef Q_OS_WIN
#include "platform/windows/HotKeyTarget.h"
#else
struct xcb_connection_t;
#endif

// Keys for the whole desktop, pressed while any program has the keyboard: on X11 grabs on
// the root window, on Windows hot keys of the main window. A key's handler runs as its
// event reaches the program, before anything else of the program's queue. Off X11 on
// Linux (the offscreen platform of widget tests) nothing is registered.
class GlobalKeys final : public QAbstractNativeEventFilter {
public:
    using Handler = std::function<void(std::size_t index)>;

    // Registers `keys` on behalf of `window`; a press of keys[i] runs handler(i). The
    // destructor gives them all back.
    GlobalKeys(WId window, std::vector<TGlobalKey> keys, Handler handler);
    ~GlobalKeys() override;
    Q_DISABLE_COPY_MOVE(GlobalKeys)

    // The keys that another program holds already: they stay with it, the others work.
    const std::vector<TGlobalKey>& Held() const { return held_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::vector<TGlobalKey> keys_;
    std::vector<TGlobalKey> held_;
    Handler handler_;
#ifdef Q_OS_WIN
    HotKeyTarget target_;
#else
    struct Grab {
        std::uint8_t keycode;
        std::size_t index;
    };
    void GrabAll();
    void Ungrab(std::uint8_t keycode);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    // Ctrl+Shift with every combination of the lock modifiers that this keyboard has.
    std::vector<std::uint16_t> modifierSets_;
    std::vector<Grab> grabs_;
    // Keys down: a held key repeats its press, which runs nothing again.
    std::vector<std::uint8_t> down_;
#endif
};
