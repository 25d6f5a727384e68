#include "platform/window/CommandMessageReceiver.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <utility>

#include "platform/CommandMessageProtocol.h"
#include "platform/window/QtX11.h"

CommandMessageReceiver::CommandMessageReceiver(WId window, Handler handler)
    : connection_(QtX11Connection()),
      window_(static_cast<std::uint32_t>(window)),
      handler_(std::move(handler)) {
    if (!connection_) {
        return;
    }
    commandAtom_ = InternAtom(connection_, CommandMessage::kCommandAtom);
    replyAtom_ = InternAtom(connection_, CommandMessage::kReplyAtom);
    markerAtom_ = InternAtom(connection_, CommandMessage::kWindowMarkerAtom);
    const std::uint32_t marker = CommandMessage::kMessageNumber;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, markerAtom_, XCB_ATOM_CARDINAL,
                        32, 1, &marker);
    xcb_flush(connection_);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool CommandMessageReceiver::Available() {
    return QtX11Connection() != nullptr;
}

CommandMessageReceiver::~CommandMessageReceiver() {
    if (!connection_) {
        return;
    }
    QCoreApplication::instance()->removeNativeEventFilter(this);
    // The window may already be gone; its error is of no interest.
    xcb_discard_reply(connection_,
                      xcb_delete_property_checked(connection_, window_, markerAtom_).sequence);
    xcb_flush(connection_);
}

bool CommandMessageReceiver::nativeEventFilter(const QByteArray& eventType, void* message,
                                               qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* generic = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only says the event came from SendEvent, which ours always does.
    if ((generic->response_type & 0x7F) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const auto* event = static_cast<const xcb_client_message_event_t*>(message);
    if (event->window != window_ || event->type != commandAtom_ || commandAtom_ == XCB_ATOM_NONE) {
        return false;
    }
    // Ours even when malformed: such a message is dropped here, not passed on to Qt.
    if (event->format == 32 &&
        event->data.data32[CommandMessage::kNumberField] == CommandMessage::kMessageNumber) {
        Run(*event);
    }
    return true;
}

void CommandMessageReceiver::Run(const xcb_client_message_event_t& event) {
    const std::uint32_t code = event.data.data32[CommandMessage::kCodeField];
    handler_(static_cast<std::int32_t>(code));

    const xcb_window_t replyWindow = event.data.data32[CommandMessage::kReplyWindowField];
    if (replyWindow == XCB_WINDOW_NONE) {
        return;
    }
    xcb_client_message_event_t reply{};
    reply.response_type = XCB_CLIENT_MESSAGE;
    reply.format = 32;
    reply.window = replyWindow;
    reply.type = replyAtom_;
    reply.data.data32[CommandMessage::kNumberField] = CommandMessage::kMessageNumber;
    reply.data.data32[CommandMessage::kCodeField] = code;
    reply.data.data32[CommandMessage::kLParamField] = 0;  // the result, always 0
    reply.data.data32[CommandMessage::kCookieField] =
        event.data.data32[CommandMessage::kCookieField];
    // A checked request whose error is discarded: a sender that has gone away costs
    // nothing and leaves no X error for Qt to report.
    const auto cookie = xcb_send_event_checked(connection_, 0, replyWindow, XCB_EVENT_MASK_NO_EVENT,
                                               reinterpret_cast<const char*>(&reply));
    xcb_discard_reply(connection_, cookie.sequence);
    xcb_flush(connection_);
}
