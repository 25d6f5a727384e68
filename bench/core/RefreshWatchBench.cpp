#include <benchmark/benchmark.h>

#include "bench/core/NullWatchPanel.h"
#include "engine/ITickSources.h"
#include "engine/Options.h"
#include "engine/WatchEngine.h"
#include "platform/PerformanceCounter.h"

namespace {

class NullTicks final : public ITickSources {
public:
    void SetTimerEnabled(int, bool) override {}
    void ToggleTimer(int) override {}
    std::int64_t CollectTicks(int) override { return 0; }
};

// One hand-over of a frame's ticks (16 ms) to a running watch on the real counter: two
// readings and the arithmetic; the panel is free, so this is the engine's own cost.
void BM_RefreshWatch(benchmark::State& state) {
    SystemPerformanceCounter counter;
    NullTicks ticks;
    TOptions options;
    options.SetRefreshDivisor(static_cast<std::int32_t>(state.range(0)));
    NullWatchPanel panel;
    WatchEngine engine(counter, ticks, options, RegionalSeparators{});
    engine.ReadPerfFrequency();
    engine.Watch(1).Panel = &panel;
    engine.Watch(1).Running = true;
    for (auto _ : state) {
        engine.RefreshWatch(1, false, 16);
        benchmark::DoNotOptimize(engine.Watch(1).ElapsedCount);
    }
}
BENCHMARK(BM_RefreshWatch)->Arg(1)->Arg(7);

}  // namespace
