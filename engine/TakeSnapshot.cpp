/*
 * Turns a watch's latest elapsed count into panel captions and a line of its snapshot list.
 */
#include "engine/TakeSnapshot.h"

#include <string>

#include "engine/IWatchPanel.h"
#include "snapshot/SnapshotLine.h"

bool TakeSnapshot(TWatchState& watch, std::int64_t PerfFrequency, bool IsStop,
                  const RegionalSeparators& separators) {
    const std::int64_t elapsed = watch.ElapsedCount;
    if (elapsed == 0) {
        return false;
    }
    watch.Panel->SetLastCaption(ElapsedTimeText(elapsed, PerfFrequency, "."));
    watch.Panel->SetSeqCaption(std::to_string(watch.SnapshotCount + 1));
    // The first snapshot of a series is its own reference, so its difference is 0 and lblDiff
    // stays as it was. Later ones measure from that first one, not from the one before: snapshots
    // at 5, 8 and 9 seconds give 0, 3 and 4.
    if (watch.SnapshotCount == 0) {
        watch.FirstSnapshotCount = elapsed;
    }
    const std::int64_t difference = elapsed - watch.FirstSnapshotCount;
    if (difference != 0) {
        // Down to whole milliseconds: the first 13 characters of the difference field.
        watch.Panel->SetDiffCaption(DifferenceText(difference, PerfFrequency).substr(0, 13));
    }
    ++watch.SnapshotCount;
    watch.Snapshots.push_back(
        SnapshotLine(watch.SnapshotCount, IsStop, elapsed, difference, PerfFrequency, separators));
    if (IsStop) {
        watch.Snapshots.push_back(kSeparatorLine);
    }
    return true;
}
