#include <benchmark/benchmark.h>

#include "bench/core/NullWatchPanel.h"
#include "engine/IWatchHost.h"
#include "engine/WatchEngine.h"
#include "platform/PerformanceCounter.h"

namespace {

class NullHost final : public IWatchHost {
public:
    void SetTimerEnabled(int, bool) override {}
    void ToggleTimer(int) override {}
    std::int64_t CollectTicks(int) override { return 0; }
    bool IsPanelVisible(int) const override { return true; }
    void ShowHiddenPanel(int) override {}
    bool AutoShowSnapList() const override { return false; }
    void ShowSnapshots(int, bool) override {}
    void ClearSnapshotList(int) override {}
};

// One hand-over of a frame's ticks (16 ms) to a running watch on the real counter: two
// readings and the arithmetic; the panel is free, so this is the engine's own cost.
void BM_RefreshWatch(benchmark::State& state) {
    SystemPerformanceCounter counter;
    NullHost host;
    NullWatchPanel panel;
    WatchEngine engine(counter, host, RegionalSeparators{});
    engine.ReadPerfFrequency();
    engine.RefreshDivisor = static_cast<std::int32_t>(state.range(0));
    engine.Watch(1).Panel = &panel;
    engine.Watch(1).Running = true;
    for (auto _ : state) {
        engine.RefreshWatch(1, false, 16);
        benchmark::DoNotOptimize(engine.Watch(1).ElapsedCount);
    }
}
BENCHMARK(BM_RefreshWatch)->Arg(1)->Arg(7);

}  // namespace
