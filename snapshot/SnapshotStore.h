#pragma once

#include "snapshot/SnapshotList.h"

// The watches' snapshot lists as the viewer sees them. Lists only grow, except
// through ClearSnapshots, which the viewer itself performs.
class ISnapshotStore {
public:
    virtual ~ISnapshotStore() = default;
    virtual const SnapshotList& Snapshots(int watch) const = 0;  // watch 1..8
    // Empties the watch's list and restarts its series (SnapshotCount 0).
    virtual void ClearSnapshots(int watch) = 0;
};
