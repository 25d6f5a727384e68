#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tools/CommandWords.h"

struct SendOptions {
    std::optional<std::uint32_t> window;  // none: find the one running main window
    std::int32_t code = 0;
    std::optional<BusRequest> bus;  // set: the command goes over the session bus, not by code
    std::int32_t lparam = 0;
    bool post = false;  // true: do not wait for the command to have run
    std::chrono::milliseconds timeout{5000};
    bool lparamGiven = false;
};

struct SendArguments {
    SendOptions options;
    bool help = false;
    bool version = false;
    std::string error;  // not empty: the arguments are wrong, and this says why
};

// Reads the command line of stopwatch-send (without the program name):
// [--post] [--timeout SECONDS] [--window HANDLE] [--lparam N] [--help] [--version] COMMAND...
// Options may come anywhere and take their value as the next word or after '=';
// "--" ends them, and a word such as "-5" is a code, not an option.
SendArguments ParseSendArguments(std::span<const std::string> args);
