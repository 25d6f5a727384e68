#pragma once

#include <array>
#include <string>
#include <vector>

#include "snapshot/SnapshotStore.h"

// Eight plain lists; tests change them behind the viewer's back at will and see
// which watches the viewer cleared, in order.
class FakeSnapshotStore final : public ISnapshotStore {
public:
    std::array<std::vector<std::string>, 8> Lists;
    std::vector<int> Cleared;

    std::vector<std::string>& List(int watch) { return Lists.at(watch - 1); }
    const std::vector<std::string>& Snapshots(int watch) const override {
        return Lists.at(watch - 1);
    }
    void ClearSnapshots(int watch) override {
        Lists.at(watch - 1).clear();
        Cleared.push_back(watch);
    }
};
