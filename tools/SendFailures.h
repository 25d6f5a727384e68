#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

// The reasons stopwatch-send gives when a command cannot be delivered, one line each and
// the same on every platform; windows appear in the status bar's handle text.
std::string NoSuchWindow(std::uint32_t window);
std::string NotAMainWindow(std::uint32_t window);
std::string NoMainWindowFound();
std::string SeveralMainWindows(std::span<const std::uint32_t> windows);
std::string NoReply(std::uint32_t window, std::chrono::milliseconds timeout);
