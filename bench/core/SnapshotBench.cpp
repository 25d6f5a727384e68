/*
 * Times TakeSnapshot on one watch with a do-nothing panel, moving its elapsed count on before each
 * call.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/core/NullWatchPanel.h"
#include "engine/TWatchState.h"
#include "engine/TakeSnapshot.h"

namespace {

void BM_TakeSnapshot(benchmark::State& state) {
    constexpr std::int64_t kFrequency = 1'000'000'000;
    NullWatchPanel panel;
    TWatchState watch;
    watch.Panel = &panel;
    const RegionalSeparators separators;
    // At kFrequency this is 3723.456789312 s, or 1 h 2 min 3.456789312 s, so hours, minutes and
    // seconds are all nonzero.
    std::int64_t elapsed = 3'723'456'789'312;
    for (auto _ : state) {
        // Bounded memory: start a fresh list now and then, as Clear would.
        if (watch.Snapshots.size() == 4096) {
            state.PauseTiming();
            watch.Snapshots.clear();
            // Reset with the list, so both start over together.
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
