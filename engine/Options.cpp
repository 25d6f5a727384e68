/*
 * Keeps the user's choices and reports changes to the observers. Setters that take a number or a
 * watch bring it into range or drop it first; then Set compares, stores and tells.
 */
#include "engine/Options.h"

#include <algorithm>

template <typename T>
void TOptions::Set(T& field, T value, TOption option) {
    if (field == value) {
        return;
    }
    // Stored before the observers are told, so one that reads the option back sees the new value.
    field = value;
    // A copy: an observer may stop observing while it is told.
    const std::vector<IOptionsObserver*> observers = observers_;
    for (IOptionsObserver* observer : observers) {
        observer->OptionChanged(option);
    }
}

void TOptions::SetWatchShown(int watch, bool shown) {
    if (watch >= 1 && watch <= kWatchCount) {
        Set(watchShown_[static_cast<std::size_t>(watch)], shown, TOption::WatchShown);
    }
}

void TOptions::SetToolbar(bool shown) {
    Set(toolbar_, shown, TOption::Toolbar);
}

void TOptions::SetStatusbar(bool shown) {
    Set(statusbar_, shown, TOption::Statusbar);
}

void TOptions::SetTransparentPercent(int percent) {
    // Clamped before Set compares: 150 while the value is 100 is no change, and nobody is told.
    Set(transparentPercent_, std::clamp(percent, 0, 100), TOption::Transparent);
}

int TOptions::AlphaBlendValue() const {
    // The product is an integer, the division floating: 50 % gives 127, not 128.
    return static_cast<int>(static_cast<double>(transparentPercent_ * 255) / 100.0);
}

// Raised to at least 1, as the refresh divides by it: 0 and -5 both become 1, a redraw on each
// tick counted.
void TOptions::SetRefreshDivisor(std::int32_t divisor) {
    // A watch's redraws are counted modulo the divisor.
    Set(refreshDivisor_, std::max(divisor, std::int32_t{1}), TOption::RefreshDivisor);
}

void TOptions::SetThreadPriority(TThreadPriority priority) {
    Set(threadPriority_, priority, TOption::ThreadPriority);
}

void TOptions::SetAutoShowSnapList(bool on) {
    Set(autoShowSnapList_, on, TOption::AutoShowSnapList);
}

void TOptions::SetGlobalShortcuts(bool on) {
    Set(globalShortcuts_, on, TOption::GlobalShortcuts);
}

void TOptions::AddObserver(IOptionsObserver* observer) {
    observers_.push_back(observer);
}

void TOptions::RemoveObserver(IOptionsObserver* observer) {
    std::erase(observers_, observer);
}
