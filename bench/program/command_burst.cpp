// command_burst: drives a running Stopwatch over one X connection, fast enough for
// bursts that a client process per command could not deliver.
//   command_burst WINDOW post CODE COUNT   posts COUNT command messages, then returns
//   command_burst WINDOW time CODE COUNT   sends COUNT, each waiting for its reply, and
//                                          prints each round trip in ms, one a line
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/CommandMessageProtocol.h"

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

struct Link {
    xcb_connection_t* c;
    xcb_window_t target;
    xcb_atom_t command;
    xcb_atom_t reply;
    xcb_window_t replyWindow;
};

void Send(const Link& link, std::int32_t code, xcb_window_t replyTo, std::uint32_t cookie) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = link.target;
    message.type = link.command;
    message.data.data32[CommandMessage::kNumberField] = CommandMessage::kMessageNumber;
    message.data.data32[CommandMessage::kCodeField] = static_cast<std::uint32_t>(code);
    message.data.data32[CommandMessage::kReplyWindowField] = replyTo;
    message.data.data32[CommandMessage::kCookieField] = cookie;
    xcb_send_event(link.c, 0, link.target, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
}

bool AwaitReply(const Link& link, std::uint32_t cookie) {
    xcb_flush(link.c);
    while (xcb_generic_event_t* event = xcb_wait_for_event(link.c)) {
        bool ours = false;
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            ours = message->type == link.reply &&
                   message->data.data32[CommandMessage::kCookieField] == cookie;
        }
        std::free(event);
        if (ours) {
            return true;
        }
    }
    return false;
}

int Time(const Link& link, std::int32_t code, long count) {
    for (long i = 0; i < count; ++i) {
        const auto cookie = static_cast<std::uint32_t>(i + 1);
        const auto start = std::chrono::steady_clock::now();
        Send(link, code, link.replyWindow, cookie);
        if (!AwaitReply(link, cookie)) {
            std::fprintf(stderr, "command_burst: connection lost\n");
            return 1;
        }
        std::printf("%.3f\n", std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                  .count());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: command_burst WINDOW post|time CODE COUNT\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "command_burst: no display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    Link link{c, static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0)),
              Atom(c, CommandMessage::kCommandAtom), Atom(c, CommandMessage::kReplyAtom),
              xcb_generate_id(c)};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, link.replyWindow, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const std::string mode = argv[2];
    const auto code = static_cast<std::int32_t>(std::stol(argv[3]));
    const long count = std::stol(argv[4]);
    int status = 0;
    if (mode == "time") {
        status = Time(link, code, count);
    } else {
        for (long i = 0; i < count; ++i) {
            Send(link, code, XCB_WINDOW_NONE, 0);
        }
        // The server has taken every message once it answers a request sent after them.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    xcb_disconnect(c);
    return status;
}
