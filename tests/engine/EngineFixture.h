#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/ITickSources.h"
#include "engine/IWatchObserver.h"
#include "engine/Options.h"
#include "engine/WatchEngine.h"
#include "support/FakeCounter.h"
#include "support/FakeWatchPanel.h"

// Stands in for the tick sources and records what the engine tells its views.
class FakeHost final : public ITickSources, public IWatchObserver, public IOptionsObserver {
public:
    explicit FakeHost(const TOptions& options) : options_(options) {}

    std::array<bool, 9> TimerEnabled{};
    std::vector<std::pair<int, bool>> ShowSnapshotsCalls;  // the lists asked for; {0, true}: opened
    std::vector<int> ShownPanels;                          // watches that came into view
    std::vector<int> ClearedLists;
    std::vector<std::pair<int, std::string>> Lines;
    std::array<std::int64_t, 10> PendingTicks{};  // what each source counted, not yet handed over

    void SetTimerEnabled(int source, bool enabled) override { TimerEnabled.at(source) = enabled; }
    void ToggleTimer(int source) override { TimerEnabled.at(source) = !TimerEnabled.at(source); }
    std::int64_t CollectTicks(int source) override {
        return std::exchange(PendingTicks.at(source), 0);
    }

    void SnapshotLineAdded(int watch, std::string_view line) override {
        Lines.emplace_back(watch, line);
    }
    void SnapshotsCleared(int watch) override { ClearedLists.push_back(watch); }
    void SnapshotListAsked(int watch, bool show) override {
        ShowSnapshotsCalls.emplace_back(watch, show);
    }
    void SnapshotListOpened() override { ShowSnapshotsCalls.emplace_back(0, true); }

    void OptionChanged(TOption option) override {
        if (option != TOption::WatchShown) {
            return;
        }
        for (int n = 1; n <= kWatchCount; ++n) {
            if (options_.WatchShown(n) && !shown_.at(n)) {
                ShownPanels.push_back(n);
            }
            shown_.at(n) = options_.WatchShown(n);
        }
    }

private:
    const TOptions& options_;
    std::array<bool, 9> shown_{false, true};
};

// Eight watches on fake panels, a fake counter and fake tick sources; watch 1 shown.
struct EngineRig {
    EngineRig() {
        for (int n = 1; n <= kWatchCount; ++n) {
            engine.Watch(n).Panel = &panels[n];
        }
        engine.ReadPerfFrequency();
        engine.AddObserver(&host);
        options.AddObserver(&host);
    }

    static constexpr std::int64_t kSecond = 10'000'000;  // the fake counter's frequency

    FakeCounter counter;
    TOptions options;
    FakeHost host{options};
    std::array<FakeWatchPanel, 9> panels;
    WatchEngine engine{counter, host, options, RegionalSeparators{}};

    // A hand-over of one millisecond from the watch's source, delivered only while the
    // source is on.
    void Tick(int watch) {
        if (host.TimerEnabled.at(watch)) {
            engine.RefreshWatch(watch, false, 1);
        }
    }
};

class EngineTest : public ::testing::Test, public EngineRig {};
