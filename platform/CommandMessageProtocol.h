#pragma once

#include <cstdint>

// The command message on X11: a 32-bit ClientMessage to the main window, and the
// reply the window sends back when the sender asks for one. Shared by the window, by
// stopwatch-send and by the engine's command table (the codes), so it uses neither Qt
// nor xcb.
namespace CommandMessage {

// WM_USER + 1, carried in data.l[0]: other numbers are not ours.
inline constexpr std::uint32_t kMessageNumber = 1025;

inline constexpr const char* kCommandAtom = "_STOPWATCH_COMMAND";
inline constexpr const char* kReplyAtom = "_STOPWATCH_COMMAND_REPLY";

// Set on the main window so that a client can find it without being told its handle;
// the value (CARDINAL, one item) is kMessageNumber, the message the window accepts.
inline constexpr const char* kWindowMarkerAtom = "_STOPWATCH_WINDOW";

// Indexes into data.l of both messages.
inline constexpr int kNumberField = 0;
inline constexpr int kCodeField = 1;
inline constexpr int kLParamField = 2;  // the result, in a reply
inline constexpr int kReplyWindowField = 3;
inline constexpr int kCookieField = 4;

// The command codes carried in kCodeField. A watch's code is its base plus the watch
// number; every code not made from these is ignored.
inline constexpr std::int32_t kSnapAllCode = 0;
inline constexpr std::int32_t kSnapBase = 0;          // 1 … 8 snap watch 1 … 8
inline constexpr std::int32_t kStartPauseBase = 100;  // 101 … 108 start or pause watch 1 … 8
inline constexpr std::int32_t kStartAllCode = 110;
inline constexpr std::int32_t kPauseAllCode = 111;
inline constexpr std::int32_t kStopAllCode = 112;

}  // namespace CommandMessage
