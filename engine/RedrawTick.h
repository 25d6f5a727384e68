#pragma once

#include <cstdint>

// A hand-over may cover many ticks: it is a redraw tick when the count passed a multiple
// of the divisor on its way from `before` to `after`.
inline bool PassedRedrawTick(std::int64_t before, std::int64_t after, std::int64_t divisor) {
    return after / divisor != before / divisor;
}
