#pragma once

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/IWatchHost.h"
#include "engine/WatchEngine.h"
#include "support/FakeCounter.h"
#include "support/FakeWatchPanel.h"

// Records what the engine asks of its window.
class FakeHost final : public IWatchHost {
public:
    std::array<bool, 9> TimerEnabled{};
    std::array<bool, 9> PanelVisible{false, true, false, false, false, false, false, false, false};
    bool AutoShow = true;
    std::vector<std::pair<int, bool>> ShowSnapshotsCalls;
    std::vector<int> ShownPanels;
    std::vector<int> ClearedLists;
    std::array<std::int64_t, 10> PendingTicks{};  // what each source counted, not yet handed over

    void SetTimerEnabled(int source, bool enabled) override { TimerEnabled.at(source) = enabled; }
    void ToggleTimer(int source) override { TimerEnabled.at(source) = !TimerEnabled.at(source); }
    std::int64_t CollectTicks(int source) override {
        return std::exchange(PendingTicks.at(source), 0);
    }
    bool IsPanelVisible(int watch) const override { return PanelVisible.at(watch); }
    void ShowHiddenPanel(int watch) override {
        PanelVisible.at(watch) = true;
        ShownPanels.push_back(watch);
    }
    bool AutoShowSnapList() const override { return AutoShow; }
    void ShowSnapshots(int watch, bool show) override {
        ShowSnapshotsCalls.emplace_back(watch, show);
    }
    void ClearSnapshotList(int watch) override { ClearedLists.push_back(watch); }
};

// Eight watches on fake panels, a fake counter and a fake window.
struct EngineRig {
    EngineRig() {
        for (int n = 1; n <= kWatchCount; ++n) {
            engine.Watch(n).Panel = &panels[n];
        }
        engine.ReadPerfFrequency();
    }

    static constexpr std::int64_t kSecond = 10'000'000;  // the fake counter's frequency

    FakeCounter counter;
    FakeHost host;
    std::array<FakeWatchPanel, 9> panels;
    WatchEngine engine{counter, host, RegionalSeparators{}};

    // A hand-over of one millisecond from the watch's source, delivered only while the
    // source is on.
    void Tick(int watch) {
        if (host.TimerEnabled.at(watch)) {
            engine.RefreshWatch(watch, false, 1);
        }
    }
};

class EngineTest : public ::testing::Test, public EngineRig {};
