#pragma once

#include <array>
#include <vector>

#include "snapshot/SnapshotList.h"
#include "snapshot/SnapshotStore.h"

// Eight plain lists; tests change them behind the viewer's back at will and see
// which watches the viewer cleared, in order.
class FakeSnapshotStore final : public ISnapshotStore {
public:
    std::array<SnapshotList, 8> Lists;
    std::vector<int> Cleared;

    SnapshotList& List(int watch) { return Lists.at(watch - 1); }
    const SnapshotList& Snapshots(int watch) const override { return Lists.at(watch - 1); }
    void ClearSnapshots(int watch) override {
        Lists.at(watch - 1).clear();
        Cleared.push_back(watch);
    }
};
