#pragma once

#include <array>

#include "snapshot/SnapshotList.h"
#include "snapshot/SnapshotStore.h"

// Eight plain lists; tests change them behind the viewer's back at will.
class FakeSnapshotStore final : public ISnapshotStore {
public:
    std::array<SnapshotList, 8> Lists;

    SnapshotList& List(int watch) { return Lists.at(watch - 1); }
    const SnapshotList& Snapshots(int watch) const override { return Lists.at(watch - 1); }
};
