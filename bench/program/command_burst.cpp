// command_burst: drives a running Stopwatch over one X connection, fast enough for
// bursts that a client process per command could not deliver.
//   command_burst WINDOW post CODE COUNT   posts COUNT command messages, then returns
//   command_burst WINDOW time CODE COUNT   sends COUNT, each waiting for its reply, and
//                                          prints each round trip in ms, one a line
//   command_burst WINDOW latency CLIENT COUNT
//       with watch 1 stopped and the program's global shortcuts on: starts watch 1, takes
//       COUNT snapshots by command message to place its start on this clock, presses
//       Ctrl+Shift+1 COUNT times through XTEST, then runs `CLIENT --window WINDOW snap 1`
//       COUNT times, and prints the median time from each press (or client start) to the
//       counter reading its snapshot line records
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

bool RoundTrip(const Link& link, std::int32_t code, std::uint32_t cookie) {
    Send(link, code, link.replyWindow, cookie);
    return AwaitReply(link, cookie);
}

xcb_keycode_t KeycodeOf(xcb_connection_t* c, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        c,
        xcb_get_keyboard_mapping(
            c, setup->min_keycode,
            static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1)),
        nullptr);
    xcb_keycode_t found = 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    for (int i = 0; found == 0 && i < xcb_get_keyboard_mapping_keysyms_length(map);
         i += map->keysyms_per_keycode) {
        if (syms[i] == keysym) {
            found = static_cast<xcb_keycode_t>(setup->min_keycode + i / map->keysyms_per_keycode);
        }
    }
    std::free(map);
    return found;
}

// Runs a program to its end; false if it failed.
bool RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
           waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The recorded seconds of watch 1's snapshot lines, from their "(counts/frequency)" field,
// read over the session bus.
std::vector<double> RecordedSeconds(const std::string& client) {
    std::vector<double> seconds;
    FILE* lines = popen((client + " lines 1").c_str(), "r");
    char line[512];
    while (lines != nullptr && std::fgets(line, sizeof line, lines) != nullptr) {
        long long counts = 0;
        double frequency = 0;
        const char* field = std::strrchr(line, '(');
        if (field != nullptr && std::sscanf(field, "(%lld/%lf)", &counts, &frequency) == 2) {
            seconds.push_back(static_cast<double>(counts) / frequency);
        }
    }
    if (lines != nullptr) {
        pclose(lines);
    }
    return seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Latency(const Link& link, const std::string& client, const std::string& window, long count) {
    xcb_connection_t* c = link.c;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_keycode_t keys[] = {KeycodeOf(c, 0xFFE3), KeycodeOf(c, 0xFFE1), KeycodeOf(c, '1')};
    // Times on this clock, in seconds from here. The program's counter (CLOCK_BOOTTIME) and
    // steady_clock (CLOCK_MONOTONIC) run alike while nothing sleeps.
    const Clock::time_point zero = Clock::now();
    const auto now = [zero] { return std::chrono::duration<double>(Clock::now() - zero).count(); };
    std::uint32_t cookie = 0;
    if (!RoundTrip(link, 101, ++cookie)) {
        return 1;
    }
    // Where watch 1's start lies on this clock: each snapshot by command message reads the
    // counter within its round trip, so the start lies within every round trip less the
    // recorded time; the tightest of them bound it.
    std::vector<std::pair<double, double>> anchors;
    for (long i = 0; i < count; ++i) {
        const double before = now();
        if (!RoundTrip(link, 1, ++cookie)) {
            return 1;
        }
        anchors.emplace_back(before, now());
    }
    std::vector<double> sent;
    for (long i = 0; i < count; ++i) {
        sent.push_back(now());
        for (const xcb_keycode_t key : keys) {
            xcb_test_fake_input(c, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, root, 0, 0, 0);
        }
        for (const xcb_keycode_t key : keys) {
            xcb_test_fake_input(c, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, root, 0, 0, 0);
        }
        xcb_flush(c);
        // The key has been handled once a command message sent after it is answered.
        if (!RoundTrip(link, 9, ++cookie)) {
            return 1;
        }
    }
    for (long i = 0; i < count; ++i) {
        sent.push_back(now());
        if (!RunProgram({client, "--window", window, "snap", "1"})) {
            std::fprintf(stderr, "command_burst: %s failed\n", client.c_str());
            return 1;
        }
    }
    const std::vector<double> recorded = RecordedSeconds(client);
    if (recorded.size() != anchors.size() + sent.size()) {
        std::fprintf(stderr, "command_burst: %zu lines for %zu commands\n", recorded.size(),
                     anchors.size() + sent.size());
        return 1;
    }
    double earliest = -1e9;
    double latest = 1e9;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        earliest = std::max(earliest, anchors[i].first - recorded[i]);
        latest = std::min(latest, anchors[i].second - recorded[i]);
    }
    const double start = (earliest + latest) / 2;
    std::vector<double> key;
    std::vector<double> send;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const double ms = (start + recorded[anchors.size() + i] - sent[i]) * 1000;
        (i < static_cast<std::size_t>(count) ? key : send).push_back(ms);
    }
    std::printf("start known to +-%.3f ms\n", (latest - earliest) * 1000 / 2);
    for (const auto& [name, values] :
         {std::pair{"Ctrl+Shift+1", &key}, {"stopwatch-send snap 1", &send}}) {
        std::printf("%-22s median %.3f ms, min %.3f, max %.3f (%zu)\n", name, Median(*values),
                    *std::min_element(values->begin(), values->end()),
                    *std::max_element(values->begin(), values->end()), values->size());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(
            stderr,
            "usage: command_burst WINDOW post|time CODE COUNT | WINDOW latency CLIENT COUNT\n");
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
    const auto code = mode == "latency" ? 0 : static_cast<std::int32_t>(std::stol(argv[3]));
    const long count = std::stol(argv[4]);
    int status = 0;
    if (mode == "latency") {
        status = Latency(link, argv[3], argv[1], count);
    } else if (mode == "time") {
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
