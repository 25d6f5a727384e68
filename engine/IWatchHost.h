#pragma once

#include <cstdint>

// What the watch commands need of the window that holds the watches: the tick
// sources, panel visibility, and the snapshot viewer with its auto-show option.
class IWatchHost {
public:
    virtual ~IWatchHost() = default;

    virtual void SetTimerEnabled(int source, bool enabled) = 0;
    virtual void ToggleTimer(int source) = 0;
    // The ticks the source counted since it last handed any over (see TThreadTimers).
    virtual std::int64_t CollectTicks(int source) = 0;

    virtual bool IsPanelVisible(int watch) const = 0;
    // The indicator click for column watch - 1: lights it, shows the panel, lays out.
    virtual void ShowHiddenPanel(int watch) = 0;

    virtual bool AutoShowSnapList() const = 0;
    virtual void ShowSnapshots(int watch, bool show) = 0;  // watch 1..8, or -1 for none
    // Empties the watch's snapshot list and what the viewer shows of it.
    virtual void ClearSnapshotList(int watch) = 0;
};
