#include "tools/SendFailures.h"

#include "platform/HandleText.h"
#include "tools/SecondsText.h"

std::string NoSuchWindow(std::uint32_t window) {
    return "no such window " + HandleText(window);
}

std::string NotAMainWindow(std::uint32_t window) {
    return "window " + HandleText(window) + " is not a Stopwatch main window";
}

std::string NoMainWindowFound() {
    return "no running Stopwatch main window found";
}

std::string SeveralMainWindows(std::span<const std::uint32_t> windows) {
    std::string list;
    for (const std::uint32_t window : windows) {
        list += (list.empty() ? "" : ", ") + HandleText(window);
    }
    return "several Stopwatch main windows (" + list + "); choose one with --window";
}

std::string NoReply(std::uint32_t window, std::chrono::milliseconds timeout) {
    return "no reply from window " + HandleText(window) + " within " + SecondsText(timeout) + " s";
}
