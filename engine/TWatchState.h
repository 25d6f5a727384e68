#pragma once

#include <cstdint>

#include "snapshot/SnapshotList.h"

class IWatchPanel;

// One watch. All counts are performance-counter counts.
struct TWatchState {
    bool Running = false;
    std::int64_t AccumulatedCount = 0;    // time of earlier runs since the last stop
    std::int64_t StartCount = 0;          // reading at the run's first refresh; 0 = no run open
    std::int64_t ElapsedCount = 0;        // as of the latest running refresh
    std::int64_t LastElapsedCount = 0;    // same value; the pause step keeps this one
    std::int64_t FirstSnapshotCount = 0;  // reference of the current snapshot series
    std::int64_t LastDayShown = 0;
    SnapshotList Snapshots;
    std::int32_t SnapshotCount = 0;
    std::int64_t TickCount = 0;  // paces the redraws
    IWatchPanel* Panel = nullptr;
};

inline constexpr int kWatchCount = 8;
