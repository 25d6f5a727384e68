/*
 * Sends hand-made client messages and marks windows over an X connection of its own, opened in the
 * constructor and closed in the destructor. The command atom is interned once at the start, so
 * Post needs no round trip for it. Messages are only flushed, while marking a window waits for the
 * server.
 */
#include "support/RawSender.h"

#include <cstdlib>
#include <cstring>

#include "platform/CommandMessageProtocol.h"

RawSender::RawSender() : connection_(xcb_connect(nullptr, nullptr)) {
    commandAtom_ = Atom(CommandMessage::kCommandAtom);
}

RawSender::~RawSender() {
    xcb_disconnect(connection_);
}

xcb_atom_t RawSender::Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void RawSender::Send(std::uint32_t window, xcb_atom_t type, std::uint8_t format,
                     const std::array<std::uint32_t, 5>& data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = format;
    message.window = window;
    message.type = type;
    std::memcpy(message.data.data32, data.data(), sizeof message.data.data32);
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

void RawSender::Post(std::uint32_t window, std::int32_t code) {
    Send(window, commandAtom_, 32,
         {CommandMessage::kMessageNumber, static_cast<std::uint32_t>(code), 0, 0, 0});
}

void RawSender::MarkAsMainWindow(std::uint32_t window) {
    const std::uint32_t value = CommandMessage::kMessageNumber;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window,
                        Atom(CommandMessage::kWindowMarkerAtom), XCB_ATOM_CARDINAL, 32, 1, &value);
    Sync();
}

// The server handles one connection's requests in order, so once this reply arrives the property
// change before it has been handled.
void RawSender::Sync() {
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}
