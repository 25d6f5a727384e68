#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

// The command of stopwatch-send as the user writes it: a code (any signed 32-bit
// decimal, passed on unchanged) or words: "start N", "pause N", "toggle N" (all three
// the start/pause code of watch N), "snap N", "snap all", "start-all", "pause-all",
// "stop-all". Gives the code, or a one-line reason why the words are wrong.
std::variant<std::int32_t, std::string> ParseCommandWords(std::span<const std::string> words);
