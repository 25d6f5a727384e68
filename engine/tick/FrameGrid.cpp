/*
 * Rounds a time up to a whole number of frames by integer division.
 */
#include "engine/tick/FrameGrid.h"

std::chrono::steady_clock::time_point RoundUpToFrame(std::chrono::steady_clock::time_point time,
                                                     std::chrono::steady_clock::duration frame) {
    using Clock = std::chrono::steady_clock;
    if (frame <= Clock::duration::zero()) {
        return time;
    }
    // With 16-unit frames, 32 stays 32 (47 / 16 = 2) while 33 becomes 48.
    const auto frames = (time.time_since_epoch() + frame - Clock::duration(1)) / frame;
    return Clock::time_point(frames * frame);
}
