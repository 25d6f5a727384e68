/*
 * Sends one command to the main window as an X client message and, unless it is posted, waits for
 * the answer. SendCommandMessage connects, interns the atoms, lets ChooseTarget find or check the
 * window, and sends the message with a reply window and a random cookie in it. AwaitReply then
 * reads events until one brings that cookie back or the time is up. Main windows are recognised by
 * a marker property, which ReadMark checks both for a window the user names and for those found in
 * the window tree.
 */
#include "tools/CommandSender.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/CommandMessageProtocol.h"
#include "tools/ClientText.h"
#include "tools/SendFailures.h"

namespace {

// xcb hands out replies, errors and events allocated with malloc, so they are released with free
// rather than delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

struct ConnectionCloser {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionCloser>;

// The 0 for only_if_exists creates an atom that does not exist yet. A failed request gives
// XCB_ATOM_NONE.
xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
    const XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

enum class Mark { Marked, Unmarked, Gone };

// Reads a window's marker from a pending request; a window that has gone since it was
// listed answers with an error, which the reply carries instead of the event queue.
Mark ReadMark(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    const XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, &error));
    std::free(error);
    if (!reply) {
        return Mark::Gone;
    }
    // Type, format and length are checked before the value is read as a 32-bit number: a window
    // without the property still gets a reply, with type None and no data.
    const bool marked = reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
                        xcb_get_property_value_length(reply.get()) == 4 &&
                        *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) ==
                            CommandMessage::kMessageNumber;
    return marked ? Mark::Marked : Mark::Unmarked;
}

// Only sends the request, for at most one 32-bit unit of the property. ReadMark collects the
// answer, so many requests can be under way at once.
xcb_get_property_cookie_t AskMark(xcb_connection_t* c, xcb_window_t window, xcb_atom_t marker) {
    return xcb_get_property(c, 0, window, marker, XCB_ATOM_CARDINAL, 0, 1);
}

// Every marked window below the root. A window manager puts a frame around each
// top-level window, so unmarked windows are searched too, one tree level per round
// trip.
std::vector<xcb_window_t> FindMarkedWindows(xcb_connection_t* c, xcb_window_t root,
                                            xcb_atom_t marker) {
    std::vector<xcb_window_t> marked;
    std::vector<xcb_window_t> level{root};
    while (!level.empty()) {
        std::vector<xcb_query_tree_cookie_t> trees;
        // All requests of a level go out before the first reply is read; asking and waiting window
        // by window would cost a round trip each.
        for (const xcb_window_t window : level) {
            trees.push_back(xcb_query_tree(c, window));
        }
        std::vector<xcb_window_t> children;
        for (const auto cookie : trees) {
            const XcbPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, cookie, nullptr));
            // A window that has closed since it was listed gives no tree and is skipped.
            if (tree) {
                const xcb_window_t* first = xcb_query_tree_children(tree.get());
                children.insert(children.end(), first,
                                first + xcb_query_tree_children_length(tree.get()));
            }
        }
        std::vector<xcb_get_property_cookie_t> marks;
        for (const xcb_window_t child : children) {
            marks.push_back(AskMark(c, child, marker));
        }
        // The next level holds just the unmarked children. For a root with a frame around a main
        // window, the first round keeps the frame and the second finds the main window; nothing
        // below a marked window is searched. The loop ends when no unmarked window is left.
        level.clear();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Mark mark = ReadMark(c, marks[i]);
            if (mark == Mark::Marked) {
                marked.push_back(children[i]);
            } else if (mark == Mark::Unmarked) {
                level.push_back(children[i]);
            }
        }
    }
    return marked;
}

// Holds either a window or a reason; an empty error means that the window is set.
struct Target {
    xcb_window_t window = XCB_WINDOW_NONE;
    std::string error;
};

// A window given by the user must carry the marker too. Without one, exactly one marked window
// must exist, so that a command is not sent to an arbitrary one of several.
Target ChooseTarget(xcb_connection_t* c, xcb_window_t root, xcb_atom_t marker,
                    const SendOptions& options) {
    if (options.window) {
        const xcb_window_t window = *options.window;
        switch (ReadMark(c, AskMark(c, window, marker))) {
            case Mark::Marked:
                return {window, {}};
            case Mark::Unmarked:
                return {XCB_WINDOW_NONE, NotAMainWindow(window)};
            case Mark::Gone:
                break;
        }
        return {XCB_WINDOW_NONE, NoSuchWindow(window)};
    }
    const auto found = FindMarkedWindows(c, root, marker);
    if (found.empty()) {
        return {XCB_WINDOW_NONE, NoMainWindowFound()};
    }
    if (found.size() > 1) {
        return {XCB_WINDOW_NONE, SeveralMainWindows(found)};
    }
    return {found.front(), {}};
}

// Waits for the reply that carries our cookie; other events are of no interest.
bool AwaitReply(xcb_connection_t* c, xcb_atom_t replyAtom, std::uint32_t cookie,
                std::chrono::milliseconds timeout) {
    // A fixed deadline on the steady clock keeps unrelated events and changes of the system time
    // from stretching the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        // The queue is emptied before poll: xcb may already have read the reply from the socket,
        // and poll would not report it again.
        while (const XcbPtr<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            // The top bit only marks events made by SendEvent, as the reply may be, so it is
            // masked off before the comparison.
            if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) {
                continue;
            }
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (message->type == replyAtom && message->format == 32 &&
                message->data.data32[CommandMessage::kNumberField] ==
                    CommandMessage::kMessageNumber &&
                message->data.data32[CommandMessage::kCookieField] == cookie) {
                return true;
            }
        }
        // Rounded up, so 0.4 ms left becomes a wait of 1 ms rather than an early end.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c)) {
            return false;
        }
        // The result is not needed: after data, a time-out or a signal, the loop looks at the
        // queue and the deadline again.
        poll(&readable, 1, static_cast<int>(left.count()));
    }
}

}  // namespace

std::string SendCommandMessage(const SendOptions& options) {
    int screenNumber = 0;
    const Connection connection(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* c = connection.get();
    // xcb_connect returns a connection object even when it fails, so the error state is asked for
    // instead of testing for null.
    if (xcb_connection_has_error(c)) {
        const char* display = std::getenv("DISPLAY");
        return Format(Tr("cannot open the X display '%1'"), {display ? display : ""});
    }
    // Steps to the screen that the display name selects; its root is where the search starts.
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;

    const xcb_atom_t commandAtom = InternAtom(c, CommandMessage::kCommandAtom);
    const xcb_atom_t replyAtom = InternAtom(c, CommandMessage::kReplyAtom);
    const xcb_atom_t marker = InternAtom(c, CommandMessage::kWindowMarkerAtom);

    const Target target = ChooseTarget(c, root, marker, options);
    if (!target.error.empty()) {
        return target.error;
    }

    // The reply comes to a window of our own; nobody else sees it.
    xcb_window_t replyWindow = XCB_WINDOW_NONE;
    // The window must exist before the message is sent, because the message carries its id. It is
    // never mapped, and it goes away when the connection closes. A posted message carries
    // XCB_WINDOW_NONE instead.
    if (!options.post) {
        replyWindow = xcb_generate_id(c);
        xcb_create_window(c, 0, replyWindow, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    // Tells the answer to this request from other messages of the same type.
    const std::uint32_t cookie = std::random_device{}();

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target.window;
    message.type = commandAtom;
    message.data.data32[CommandMessage::kNumberField] = CommandMessage::kMessageNumber;
    // The casts keep the bits of negative values: -1 travels as 0xFFFFFFFF.
    message.data.data32[CommandMessage::kCodeField] = static_cast<std::uint32_t>(options.code);
    message.data.data32[CommandMessage::kLParamField] = static_cast<std::uint32_t>(options.lparam);
    message.data.data32[CommandMessage::kReplyWindowField] = replyWindow;
    message.data.data32[CommandMessage::kCookieField] = cookie;
    // An empty event mask delivers the message to the client that owns the window.
    const XcbPtr<xcb_generic_error_t> error(
        xcb_request_check(c, xcb_send_event_checked(c, 0, target.window, XCB_EVENT_MASK_NO_EVENT,
                                                    reinterpret_cast<const char*>(&message))));
    // The check waits for the server, so a target that closed after ChooseTarget is noticed here.
    // No error means only that the server took the message; that the command has run is known from
    // AwaitReply.
    if (error) {
        return NoSuchWindow(target.window);
    }
    if (!options.post && !AwaitReply(c, replyAtom, cookie, options.timeout)) {
        return NoReply(target.window, options.timeout);
    }
    return {};
}
