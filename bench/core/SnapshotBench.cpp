#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/IWatchPanel.h"
#include "engine/TWatchState.h"
#include "snapshot/TakeSnapshot.h"

namespace {

// A panel that costs nothing, so the figure is the line and label formatting alone.
class NullWatchPanel final : public IWatchPanel {
public:
    void SetSSCTime(double) override {}
    void SetDMTValue(std::int32_t) override {}
    TColor SSISegmentColor() const override { return clTeal; }
    void SetSSISegmentColor(TColor) override {}
    void SetSSCSegmentColor(TColor) override {}
    void SetDMTSegmentColor(TColor) override {}
    void SetDayCaption(const std::string&) override {}
    void SetSeqCaption(const std::string&) override {}
    void SetLastCaption(const std::string&) override {}
    void SetDiffCaption(const std::string&) override {}
    void SetDayFontColor(TColor) override {}
    void SetDiffFontColor(TColor) override {}
    void SetStopSnapEnabled(bool) override {}
    void SetStartGlyph(TStartGlyph) override {}
};

void BM_TakeSnapshot(benchmark::State& state) {
    constexpr std::int64_t kFrequency = 1'000'000'000;
    NullWatchPanel panel;
    TWatchState watch;
    watch.Panel = &panel;
    const RegionalSeparators separators;
    std::int64_t elapsed = 3'723'456'789'312;
    for (auto _ : state) {
        // Bounded memory: start a fresh list now and then, as Clear would.
        if (watch.Snapshots.size() == 4096) {
            state.PauseTiming();
            watch.Snapshots.clear();
            watch.SnapshotCount = 0;
            state.ResumeTiming();
        }
        elapsed += 12'345'679;
        watch.ElapsedCount = elapsed;
        benchmark::DoNotOptimize(TakeSnapshot(watch, kFrequency, false, separators));
    }
}
BENCHMARK(BM_TakeSnapshot);

}  // namespace
