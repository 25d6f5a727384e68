#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <cstdint>
#include <functional>

#ifdef Q_OS_WIN
#include "platform/windows/CommandMessageTarget.h"
#else
struct xcb_connection_t;
struct xcb_client_message_event_t;
#endif

// Takes the command message sent to one window and runs its code, on the GUI thread,
// before answering a sender that waits: WM_USER + 1 on Windows, a ClientMessage on X11.
// Off X11 on Linux (the offscreen platform of widget tests) it does nothing.
class CommandMessageReceiver final : public QAbstractNativeEventFilter {
public:
    using Handler = std::function<void(std::int32_t code)>;

    // Installs itself on the application and marks the window so that a client finds
    // it without a handle; the destructor undoes both.
    CommandMessageReceiver(WId window, Handler handler);
    ~CommandMessageReceiver() override;
    Q_DISABLE_COPY_MOVE(CommandMessageReceiver)

    // Whether the application's windows can take the command message at all: not on
    // platforms without a window system of their own, such as offscreen.
    static bool Available();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
#ifdef Q_OS_WIN
    CommandMessageTarget target_;
#else
    void Run(const xcb_client_message_event_t& event);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_;
    std::uint32_t commandAtom_ = 0;
    std::uint32_t replyAtom_ = 0;
    std::uint32_t markerAtom_ = 0;
    Handler handler_;
#endif
};
