// Runs all nine tick sources at 1 ms and prints, per source, the ticks handled per
// second, how late each tick was handled against the ideal schedule (the first grid
// point after enabling plus k intervals; a worker that restarts its schedule after a stall stays
// behind it, so the lateness also counts ticks never produced) and the longest gap between two
// handled ticks, at normal priority and at the highest priority this machine grants.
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
#include "engine/tick/TimerCommands.h"
#include "platform/ThreadPriority.h"

namespace {

using Clock = LatencyRecorder::Clock;
using std::chrono::microseconds;

constexpr int kIntervalMs = 1;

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

void Run(TThreadPriority priority, Clock::duration span) {
    LatencyRecorder recorder;  // outlives the workers that post into it
    TThreadTimers timers(recorder);
    recorder.Start(timers);
    for (int n = 1; n <= TThreadTimers::kSourceCount; ++n) {
        timers.SetInterval(n, kIntervalMs);
        timers.SetOnTimer(n, [&recorder, n] { recorder.Record(n); });
    }
    SetTimersPriority(timers, priority);

    std::array<Clock::time_point, TThreadTimers::kSourceCount + 1> enabledAt{};
    for (int n = 1; n <= TThreadTimers::kSourceCount; ++n) {
        enabledAt[n] = Clock::now();
        timers.SetEnabled(n, true);
    }
    std::this_thread::sleep_for(span);
    for (int n = 1; n <= TThreadTimers::kSourceCount; ++n) {
        timers.SetEnabled(n, false);
    }
    const auto stoppedAt = Clock::now();
    recorder.Stop();

    std::printf("\n%s, %d ms interval, %.1f s\n", Describe(priority), kIntervalMs,
                std::chrono::duration<double>(span).count());
    std::printf("source  ticks/s   late median us   late p99 us   late max us   max gap us\n");
    for (int n = 1; n <= TThreadTimers::kSourceCount; ++n) {
        const auto& handled = recorder.Handled(n);
        std::vector<Clock::duration> late;
        late.reserve(handled.size());
        Clock::duration maxGap{};
        // Sources tick on a shared grid of whole intervals of the steady clock.
        const auto interval = std::chrono::milliseconds(kIntervalMs);
        const Clock::time_point firstTick((enabledAt[n].time_since_epoch() / interval + 1) *
                                          interval);
        for (std::size_t k = 0; k < handled.size(); ++k) {
            const auto ideal = firstTick + interval * static_cast<long>(k);
            late.push_back(handled[k] - ideal);
            maxGap = std::max(maxGap, handled[k] - (k == 0 ? enabledAt[n] : handled[k - 1]));
        }
        std::sort(late.begin(), late.end());
        const double perSecond = static_cast<double>(handled.size()) /
                                 std::chrono::duration<double>(stoppedAt - enabledAt[n]).count();
        if (late.empty()) {
            std::printf("%6d  %7.1f\n", n, perSecond);
            continue;
        }
        const std::size_t p99 = (late.size() * 99 + 99) / 100 - 1;
        std::printf("%6d  %7.1f  %15.0f  %12.0f  %12.0f  %11.0f\n", n, perSecond,
                    Micros(late[late.size() / 2]), Micros(late[p99]), Micros(late.back()),
                    Micros(maxGap));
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
