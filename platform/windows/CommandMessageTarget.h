#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

// The command message on Windows: WM_USER + 1 to the main window, the code in WParam
// (read as signed 32-bit), LParam ignored, result always 0. Shared by the main window
// and by stopwatch-send; uses no Qt.
namespace CommandMessage {

inline constexpr UINT kWindowsMessage = WM_USER + 1;

// The main window's caption, by which stopwatch-send finds it.
inline constexpr wchar_t kMainWindowCaption[] = L"Stopwatch";

// A window property set on the main window, holding kWindowsMessage: Qt names the
// window class after its own version, so the class cannot tell our window from another
// program's "Stopwatch".
inline constexpr wchar_t kWindowMarkerProperty[] = L"StopwatchCommandMessage";

// Whether `window` carries the marker of a main window.
bool IsMarked(HWND window);

// Every marked top-level window with the main window's caption.
std::vector<HWND> FindMainWindows();

}  // namespace CommandMessage

// Takes the command message sent or posted to one window: the window procedure (or,
// under Qt, the native event filter) hands every message of the window to Handle.
class CommandMessageTarget final {
public:
    using Handler = std::function<void(std::int32_t code)>;

    // Marks the window so that a client finds it without a handle; the destructor
    // removes the mark.
    CommandMessageTarget(HWND window, Handler handler);
    ~CommandMessageTarget();
    CommandMessageTarget(const CommandMessageTarget&) = delete;
    CommandMessageTarget& operator=(const CommandMessageTarget&) = delete;

    // Runs the handler and sets *result to 0 when the message is the command message
    // to our window, and says so; any other message is left to the caller.
    bool Handle(HWND window, UINT message, WPARAM wParam, LRESULT* result) const;

private:
    HWND window_;
    Handler handler_;
};
