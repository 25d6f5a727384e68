#pragma once

#include <chrono>
#include <string>

// A time-out as the user gave it, in seconds: "0.3", "5".
std::string SecondsText(std::chrono::milliseconds duration);
