#pragma once

#include <cstdint>

#include "engine/TWatchState.h"
#include "platform/RegionalSettings.h"

// Records the watch's ElapsedCount as it stands (no new counter reading) as the next
// line of its snapshot list, and writes the panel's lblLast, lblSeq and lblDiff. A stop
// line is followed by the separator line. Returns false, changing nothing, when the
// watch holds no time. watch.Panel must be set.
bool TakeSnapshot(TWatchState& watch, std::int64_t PerfFrequency, bool IsStop,
                  const RegionalSeparators& separators);
