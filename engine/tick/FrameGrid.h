#pragma once

#include <chrono>

// The first frame boundary at or after `time`, counted from the steady clock's epoch.
// Every tick source rounds its due times to the same grid, so hand-overs due within one
// frame wake the pacing thread and the GUI thread once. A frame of zero or less leaves
// the time as it is.
std::chrono::steady_clock::time_point RoundUpToFrame(std::chrono::steady_clock::time_point time,
                                                     std::chrono::steady_clock::duration frame);
