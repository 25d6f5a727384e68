#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/CommandTable.h"
#include "engine/TWatchState.h"
#include "platform/RegionalSettings.h"
#include "snapshot/SnapshotStore.h"

class IPerformanceCounter;
class ITickSources;
class IWatchObserver;
class TOptions;

// The eight watches: measurement on the performance counter, and the start, pause,
// stop and snapshot commands. Runs on the GUI thread only, so it needs no locks. It reads
// the options (shown watches, auto-show, refresh divisor) and tells its observers what
// changed; it calls no window.
class WatchEngine final : public ISnapshotStore {
public:
    WatchEngine(IPerformanceCounter& counter, ITickSources& ticks, TOptions& options,
                RegionalSeparators separators);
    WatchEngine(const WatchEngine&) = delete;
    WatchEngine& operator=(const WatchEngine&) = delete;

    TWatchState& Watch(int watch) { return Watches[static_cast<std::size_t>(watch)]; }
    const TWatchState& Watch(int watch) const { return Watches[static_cast<std::size_t>(watch)]; }

    std::int64_t PerfFrequency = 0;
    std::int32_t RefreshDivisor() const;

    void ReadPerfFrequency();

    // Brings the watch up to date with a fresh counter reading and adds `ticks`
    // milliseconds of its source to TickCount; redraws when the count passes a multiple
    // of RefreshDivisor, or when forced.
    void RefreshWatch(int watch, bool Force, std::int64_t ticks);
    void ResetWatch(int watch, bool InStopAll);
    bool TakeSnapshot(int watch, bool IsStop);
    void ShowRunState(int watch);

    // What a command does first: takes the ticks counted so far and a fresh reading,
    // so the time it records or closes is that of the command.
    void BringUpToDate(int watch);

    void StartPause(int watch);
    void Stop(int watch);
    void StartAll();
    void PauseAll();
    void StopAll();
    void Snap(int watch);
    void SnapAll();
    // The Snapshot List command: the user asks to see the lists.
    void ShowSnapshotList();
    // Empties the watch's snapshot list.
    void ClearSnapshotList(int watch);
    void ClearAllSnapshots();
    // Runs a command of the command table; `watch` is ignored by one that takes none.
    // The doors go through the command dispatcher, which decides whether it may run.
    void Run(TCommand command, int watch);

    // The watch's elapsed count as of this call: a running watch is measured on a fresh
    // counter reading, without recording it; otherwise the count it holds.
    std::int64_t ElapsedCountNow(int watch) const;
    void AddObserver(IWatchObserver* observer);
    void RemoveObserver(IWatchObserver* observer);

    const SnapshotList& Snapshots(int watch) const override;

private:
    void AskForSnapshotList(int watch, bool show);
    template <typename What>
    void Tell(const What& what);

    std::array<TWatchState, kWatchCount + 1> Watches{};  // indexed 1..8 by watch number
    IPerformanceCounter& counter_;
    ITickSources& ticks_;
    TOptions& options_;
    RegionalSeparators separators_;
    std::vector<IWatchObserver*> observers_;
};
