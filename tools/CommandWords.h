#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

// What stopwatch-send asks over the session bus: exact start and pause, and reading
// state back, which the command message cannot do.
struct BusRequest {
    enum class What { Start, Pause, Status, Lines };
    What what;
    int watch;  // 1..8; 0 for Status
    bool operator==(const BusRequest&) const = default;
};

// The command of stopwatch-send as the user writes it. A code (any signed 32-bit
// decimal, passed on unchanged) or the words "toggle N" (the start/pause code of watch
// N), "snap N", "snap all", "start-all", "pause-all", "stop-all" give the code of the
// command message; "start N", "pause N", "status" and "lines N" give a bus request.
// Otherwise a one-line reason why the words are wrong.
using Command = std::variant<std::int32_t, BusRequest, std::string>;
Command ParseCommandWords(std::span<const std::string> words);
