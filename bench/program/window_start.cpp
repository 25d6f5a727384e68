// window_start: how long a program takes from its start to a window the user can see.
//   window_start TITLE PROGRAM [ARGUMENTS...]
// Starts PROGRAM and prints two figures in milliseconds from just before it is executed: until
// a top-level window titled TITLE is mapped (viewable: under Xvfb no window manager reparents
// it), and until the first pixels are drawn in that window (its first frame, seen through the
// DAMAGE extension). A program may map an empty window early and draw it much later; the
// second figure is what the user waits for. Then it ends the program and waits for it. Exits
// non-zero when the window or its frame did not come within 20 s.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace {

constexpr std::chrono::milliseconds kLimit(20'000);

std::string Title(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 256), nullptr);
    std::string title;
    if (reply != nullptr) {
        title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    }
    std::free(reply);
    return title;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_start TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "window_start: no display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        std::fprintf(stderr, "window_start: the display has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    // Top-level windows are the root's children: their creations and maps come as its
    // substructure.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // Once the server has the mask, no creation or map can slip by.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const auto start = std::chrono::steady_clock::now();
    const auto since = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "window_start: cannot start %s\n", argv[2]);
        return 2;
    }
    double mapped = -1.0;
    double drawn = -1.0;
    const int fd = xcb_get_file_descriptor(c);
    for (auto left = kLimit; drawn < 0.0 && left.count() > 0;
         left = kLimit - std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (event == nullptr) {
            if (xcb_connection_has_error(c) != 0) {
                break;
            }
            // Sleeps until the server writes: the program measured keeps the cores.
            pollfd readable{fd, POLLIN, 0};
            poll(&readable, 1, static_cast<int>(left.count()));
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation, before the program can draw in it. A window with
            // no background is not drawn by the server when it is mapped, so its first
            // damage is the program's own.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(c, xcb_generate_id(c), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c);
        } else if (type == XCB_MAP_NOTIFY) {
            const double at = since();
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (mapped < 0.0 && Title(c, map->window) == wanted) {
                mapped = at;
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const double at = since();
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (mapped >= 0.0 && Title(c, notify->drawable) == wanted) {
                drawn = at;
            }
        }
        std::free(event);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(c);
    if (drawn < 0.0) {
        std::fprintf(stderr, "window_start: no %s '%s' of %s\n",
                     mapped < 0.0 ? "window" : "frame in window", wanted.c_str(), argv[2]);
        return 1;
    }
    std::printf("%.1f %.1f\n", mapped, drawn);
    return 0;
}
