/*
 * Turns a failed delivery into one translated line without a line end; main puts the program's
 * name before it and adds the newline.
 */
#include "tools/SendFailures.h"

#include "platform/HandleText.h"
#include "tools/ClientText.h"
#include "tools/SecondsText.h"

std::string NoSuchWindow(std::uint32_t window) {
    return Format(Tr("no such window %1"), {HandleText(window)});
}

std::string NotAMainWindow(std::uint32_t window) {
    return Format(Tr("window %1 is not a Stopwatch main window"), {HandleText(window)});
}

std::string NoMainWindowFound() {
    return Tr("no running Stopwatch main window found");
}

std::string SeveralMainWindows(std::span<const std::uint32_t> windows) {
    std::string list;
    for (const std::uint32_t window : windows) {
        // The separator goes in only once the list holds something, so one handle stands alone and
        // two read "A, B".
        list += (list.empty() ? "" : ", ") + HandleText(window);
    }
    return Format(Tr("several Stopwatch main windows (%1); choose one with --window"), {list});
}

std::string NoReply(std::uint32_t window, std::chrono::milliseconds timeout) {
    // Translators: %1 is a window handle, %2 a number of seconds.
    return Format(Tr("no reply from window %1 within %2 s"),
                  {HandleText(window), SecondsText(timeout)});
}
