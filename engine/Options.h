#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/TWatchState.h"
#include "platform/ThreadPriority.h"

enum class TOption {
    WatchShown,
    Toolbar,
    Statusbar,
    Transparent,
    RefreshDivisor,
    ThreadPriority,
    AutoShowSnapList,
    GlobalShortcuts,
};

class IOptionsObserver {
public:
    virtual ~IOptionsObserver() = default;
    virtual void OptionChanged(TOption option) = 0;
};

// What the user chooses in the toolbar's lights and the View and Option menus, in one
// place: the menus show it and change it, and whoever acts on an option is told when it
// changes. Every option starts from its default at each start; nothing is saved.
class TOptions final {
public:
    TOptions() = default;
    TOptions(const TOptions&) = delete;
    TOptions& operator=(const TOptions&) = delete;

    bool WatchShown(int watch) const { return watchShown_.at(static_cast<std::size_t>(watch)); }
    void SetWatchShown(int watch, bool shown);
    bool Toolbar() const { return toolbar_; }
    void SetToolbar(bool shown);
    bool Statusbar() const { return statusbar_; }
    void SetStatusbar(bool shown);
    // The opacity of the windows in percent: 100 is opaque.
    int TransparentPercent() const { return transparentPercent_; }
    void SetTransparentPercent(int percent);
    // The same as a window's alpha value, 0 (invisible) … 255: 50 % gives 127.
    int AlphaBlendValue() const;
    // Ticks of a watch between two redraws; never 0: any value below 1 is taken as 1.
    std::int32_t RefreshDivisor() const { return refreshDivisor_; }
    void SetRefreshDivisor(std::int32_t divisor);
    // The priority of the tick threads, as it runs: one the system refuses is not kept.
    TThreadPriority ThreadPriority() const { return threadPriority_; }
    void SetThreadPriority(TThreadPriority priority);
    bool AutoShowSnapList() const { return autoShowSnapList_; }
    void SetAutoShowSnapList(bool on);
    bool GlobalShortcuts() const { return globalShortcuts_; }
    void SetGlobalShortcuts(bool on);

    void AddObserver(IOptionsObserver* observer);
    void RemoveObserver(IOptionsObserver* observer);

private:
    template <typename T>
    void Set(T& field, T value, TOption option);

    std::array<bool, kWatchCount + 1> watchShown_{false, true};  // only watch 1 at start
    bool toolbar_ = true;
    bool statusbar_ = true;
    int transparentPercent_ = 100;
    std::int32_t refreshDivisor_ = 7;
    TThreadPriority threadPriority_ = TThreadPriority::tpTimeCritical;
    bool autoShowSnapList_ = true;
    bool globalShortcuts_ = false;  // keys from every program are a choice the user makes
    std::vector<IOptionsObserver*> observers_;
};
