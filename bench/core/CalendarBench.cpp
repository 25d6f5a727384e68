#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "calendar/Calendar.h"

namespace {

// Dates spread over 1900..2200 at odd times of day, so both the ordinary path and the
// previous-year path of the week decoding are taken.
std::array<double, 1024> SpreadDates() {
    std::array<double, 1024> dates{};
    for (std::size_t i = 0; i < dates.size(); ++i) {
        dates[i] = 1.0 + static_cast<double>(i * 107) + static_cast<double>(i % 97) / 97.0;
    }
    return dates;
}

void BM_DecodeIsoWeek(benchmark::State& state) {
    const std::array<double, 1024> dates = SpreadDates();
    std::size_t i = 0;
    for (auto _ : state) {
        std::uint16_t year = 0;
        std::uint16_t week = 0;
        std::uint16_t weekday = 0;
        DecodeIsoWeek(dates[i++ % dates.size()], year, week, weekday);
        benchmark::DoNotOptimize(year);
        benchmark::DoNotOptimize(week);
        benchmark::DoNotOptimize(weekday);
    }
}
BENCHMARK(BM_DecodeIsoWeek);

}  // namespace
