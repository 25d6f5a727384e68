// Runs all nine tick sources at 1 ms, with redraw steps of 1, 7 and 31 ticks on a 16 ms
// frame, and prints per source the hand-overs per second (at most one per frame), the
// ticks handed over per second (every millisecond of enabled time, so about 1000), how
// late each hand-over was handled after the frame boundary it was due on, and the longest
// gap between two hand-overs (a frame plus the step at most, when nothing is late), at
// normal priority and at the highest priority this machine grants.
//
//   tick_bench [seconds]     (default 10 per priority)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/tick/LatencyRecorder.h"
#include "engine/tick/TThreadTimers.h"
#include "platform/ThreadPriority.h"

namespace {

using Clock = LatencyRecorder::Clock;
using std::chrono::microseconds;

constexpr int kIntervalMs = 1;
constexpr std::chrono::milliseconds kFrame{16};

const char* Describe(TThreadPriority priority) {
    static const char* const kNames[] = {
        "tpIdle (SCHED_IDLE)",
        "tpLowest (nice 10)",
        "tpLower (nice 5)",
        "tpNormal (nice 0)",
        "tpHigher (nice -5)",
        "tpHighest (nice -10)",
        "tpTimeCritical (SCHED_FIFO 1)",
    };
    return kNames[static_cast<int>(priority)];
}

// The highest priority the system applies as mapped, tried on a throw-away thread.
TThreadPriority HighestGranted() {
    TThreadPriority granted = TThreadPriority::tpNormal;
    std::thread probe([&granted] {
        for (int p = static_cast<int>(TThreadPriority::tpTimeCritical);
             p > static_cast<int>(TThreadPriority::tpNormal); --p) {
            if (ApplyThreadPriority(CurrentThreadId(), static_cast<TThreadPriority>(p))) {
                granted = static_cast<TThreadPriority>(p);
                return;
            }
        }
    });
    probe.join();
    return granted;
}

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Redraw steps of the nine sources: Fastest, Normal and Slowest, three sources each.
constexpr std::array<std::int64_t, TThreadTimers::kSourceCount + 1> kSteps{0, 1, 1,  1,  7,
                                                                           7, 7, 31, 31, 31};

void Run(TThreadPriority priority, Clock::duration span) {
    LatencyRecorder recorder;  // outlives the pacer that posts into it
    TThreadTimers timers(recorder);
    timers.SetFrame(kFrame);
    recorder.Start(timers);
    for (int n = 1; n <= TThreadTimers::kSourceCount; ++n) {
        timers.SetInterval(n, kIntervalMs);
        timers.SetRedrawStep(n, kSteps[n]);
        timers.SetOnTimer(n, [&recorder, n](std::int64_t ticks) { recorder.Record(n, ticks); });
    }
    timers.SetThreadPriority(priority);

    std::array<Clock::time_point, TThreadTimers::kSourceCount + 1> enabledAt{};
    for (int n = 1; n <= TThreadTimers::kSourceCount; ++n) {
        enabledAt[n] = Clock::now();
        timers.SetEnabled(n, true);
    }
    std::this_thread::sleep_for(span);
    const auto stoppedAt = Clock::now();
    for (int n = 1; n <= TThreadTimers::kSourceCount; ++n) {
        timers.SetEnabled(n, false);
    }
    recorder.Stop();

    std::printf("\n%s, %d ms interval, %lld ms frame, %.1f s\n", Describe(priority), kIntervalMs,
                static_cast<long long>(kFrame.count()),
                std::chrono::duration<double>(span).count());
    std::printf(
        "source  step  hand-overs/s  ticks/s  late median us  late p99 us  late max us  max gap "
        "us\n");
    for (int n = 1; n <= TThreadTimers::kSourceCount; ++n) {
        const auto& handled = recorder.Handled(n);
        // How long after the frame boundary it was woken for each hand-over was handled.
        std::vector<Clock::duration> late;
        late.reserve(handled.size());
        Clock::duration maxGap{};
        std::int64_t ticks = 0;
        for (std::size_t k = 0; k < handled.size(); ++k) {
            late.push_back(handled[k].time.time_since_epoch() % kFrame);
            maxGap =
                std::max(maxGap, handled[k].time - (k == 0 ? enabledAt[n] : handled[k - 1].time));
            ticks += handled[k].ticks;
        }
        std::sort(late.begin(), late.end());
        const double seconds = std::chrono::duration<double>(stoppedAt - enabledAt[n]).count();
        const double handOvers = static_cast<double>(handled.size()) / seconds;
        if (late.empty()) {
            std::printf("%6d  %4lld  %12.1f\n", n, static_cast<long long>(kSteps[n]), handOvers);
            continue;
        }
        const std::size_t p99 = (late.size() * 99 + 99) / 100 - 1;
        std::printf("%6d  %4lld  %12.1f  %7.1f  %14.0f  %11.0f  %11.0f  %10.0f\n", n,
                    static_cast<long long>(kSteps[n]), handOvers,
                    static_cast<double>(ticks) / seconds, Micros(late[late.size() / 2]),
                    Micros(late[p99]), Micros(late.back()), Micros(maxGap));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: tick_bench [seconds > 0]\n");
        return 2;
    }
    const auto span =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const TThreadPriority highest = HighestGranted();
    std::printf("cores: %u; highest priority granted here: %s\n",
                std::thread::hardware_concurrency(), Describe(highest));
    Run(TThreadPriority::tpNormal, span);
    if (highest != TThreadPriority::tpNormal) {
        Run(highest, span);
    }
    return 0;
}
