#pragma once

#include "snapshot/SnapshotList.h"

// The watches' snapshot lists as the viewer reads them.
class ISnapshotStore {
public:
    virtual ~ISnapshotStore() = default;
    virtual const SnapshotList& Snapshots(int watch) const = 0;  // watch 1..8
};
