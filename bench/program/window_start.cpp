// window_start: how long a program takes from its start to a window the user can see.
//   window_start TITLE PROGRAM [ARGUMENTS...]
// Starts PROGRAM and prints the milliseconds from just before it is executed until a
// top-level window titled TITLE is mapped (viewable: under Xvfb no window manager
// reparents it), then ends the program and waits for it. Exits non-zero when the window
// did not come within 20 s.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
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
    // Top-level windows are the root's children: their maps come as its substructure.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // Once the server has the mask, no map can slip by.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "window_start: cannot start %s\n", argv[2]);
        return 2;
    }
    double ms = -1.0;
    const int fd = xcb_get_file_descriptor(c);
    for (auto left = kLimit; ms < 0.0 && left.count() > 0;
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
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto at = std::chrono::steady_clock::now();
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (Title(c, map->window) == wanted) {
                ms = std::chrono::duration<double, std::milli>(at - start).count();
            }
        }
        std::free(event);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(c);
    if (ms < 0.0) {
        std::fprintf(stderr, "window_start: no window '%s' of %s\n", wanted.c_str(), argv[2]);
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
