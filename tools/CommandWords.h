#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "engine/CommandTable.h"

// What stopwatch-send asks over the session bus: a command that has no code of the
// command message, or reading state back, which the command message cannot do.
struct BusRequest {
    enum class What { Command, Status, Lines };
    What what;
    int watch;           // 1..8; 0 for Status and for a command of all watches
    TCommand command{};  // what What::Command runs
    bool operator==(const BusRequest&) const = default;
};

// The command of stopwatch-send as the user writes it. A code (any signed 32-bit
// decimal, passed on unchanged), or a command's client word from the command table,
// followed by a watch number when the command takes one: a command with a code of the
// command message gives that code, one without gives a bus request. The questions
// "status" and "lines N" give a bus request too. Otherwise a one-line reason why the
// words are wrong.
using Command = std::variant<std::int32_t, BusRequest, std::string>;
Command ParseCommandWords(std::span<const std::string> words);
