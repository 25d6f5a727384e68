/*
 * Carries out the watch commands and turns counter readings into what the panels show. A watch's
 * time is its AccumulatedCount plus the counter's advance since StartCount; RefreshWatch takes
 * that reading, and opens or closes a run according to Running. A command that ends a run must
 * therefore refresh while Running is still true, before it clears the flag. Snapshots record the
 * ElapsedCount that the last refresh left, and observers learn of list changes through Tell.
 */
#include "engine/WatchEngine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ITickSources.h"
#include "engine/IWatchObserver.h"
#include "engine/IWatchPanel.h"
#include "engine/Options.h"
#include "engine/RedrawTick.h"
#include "engine/TakeSnapshot.h"
#include "platform/PerformanceCounter.h"

namespace {

constexpr std::int64_t kTickCountLimit = 2'000'000'000;

// A running watch's elapsed counts at counter reading `now`.
std::int64_t ElapsedAt(const TWatchState& w, std::int64_t now) {
    return w.AccumulatedCount + (now - w.StartCount);
}

// "0000" … "9999": the last four digits of the day number.
std::string DayDigits(std::int64_t day) {
    // Day 12 makes "000012" and gives "0012"; day 12345 gives "2345".
    const std::string digits = "0000" + std::to_string(day);
    return digits.substr(digits.size() - 4);
}

// The whole microseconds into the current second. Exact integer arithmetic: a
// floating quotient can land a hair below a whole microsecond and truncate to the one
// before it.
std::int64_t MicrosecondsOfSecond(std::int64_t elapsed, std::int64_t frequency) {
    // The remainder is taken before multiplying, which keeps the product below frequency *
    // 1,000,000 however long the watch has run. At 10,000,000 counts a second, 25,000,000 counts
    // leave 5,000,000, which is 500,000 microseconds.
    return (elapsed % frequency) * 1'000'000 / frequency;
}

// 1,000,000 plus the whole microseconds into the current second.
std::int32_t SubSecondValue(std::int64_t elapsed, std::int64_t frequency) {
    // The added million keeps the leading zeros: 42 microseconds give 1000042, and the range is
    // 1000000 to 1999999.
    return static_cast<std::int32_t>(1'000'000 + MicrosecondsOfSecond(elapsed, frequency));
}

// The elapsed time in days for the clock readout, built from the whole microseconds
// that the small digits show, so that the clock never turns its second while they
// still read 999999.
double DayValue(std::int64_t elapsed, std::int64_t frequency) {
    const std::int64_t micros =
        elapsed / frequency * 1'000'000 + MicrosecondsOfSecond(elapsed, frequency);
    return static_cast<double>(static_cast<long double>(micros) / 86'400'000'000.0L);
}

}  // namespace

WatchEngine::WatchEngine(IPerformanceCounter& counter, ITickSources& ticks, TOptions& options,
                         RegionalSeparators separators)
    : counter_(counter), ticks_(ticks), options_(options), separators_(std::move(separators)) {}

std::int32_t WatchEngine::RefreshDivisor() const {
    return options_.RefreshDivisor();
}

void WatchEngine::ReadPerfFrequency() {
    PerfFrequency = counter_.QueryPerformanceFrequency();
}

// Running and StartCount together decide what happens: running with no run open starts one and
// reads it, running with one open reads it, not running with one open closes it, and neither
// leaves the time alone. `ticks` advances the redraw pacing; commands that pass 0 use Force to get
// their redraw.
void WatchEngine::RefreshWatch(int watch, bool Force, std::int64_t ticks) {
    TWatchState& w = Watch(watch);
    if (w.Running) {
        if (w.StartCount == 0) {
            w.StartCount = counter_.QueryPerformanceCounter();
            w.TickCount = 0;
        }
        const std::int64_t now = counter_.QueryPerformanceCounter();
        const std::int64_t e = ElapsedAt(w, now);
        w.ElapsedCount = e;
        w.LastElapsedCount = e;

        const double dayValue = DayValue(e, PerfFrequency);
        const auto day = static_cast<std::int64_t>(dayValue);
        // Written outside the redraw pacing, so a new day shows at the first refresh that reaches
        // it. A reset leaves LastDayShown alone: after a stop on day 3, the next run finds day 0
        // different and writes "0000".
        if (day != w.LastDayShown) {
            w.LastDayShown = day;
            w.Panel->SetDayDigits(DayDigits(day));
        }

        const std::int64_t before = w.TickCount;
        w.TickCount += ticks;
        // With divisor 7, going from 5 to 9 ticks passes 7 and redraws, while going from 9 to 12
        // does not. A plain modulo test on the new count would miss the first case.
        if (PassedRedrawTick(before, w.TickCount, RefreshDivisor()) || Force) {
            w.Panel->SetSSCTime(dayValue);
            w.Panel->SetDMTValue(SubSecondValue(e, PerfFrequency));
            if (w.Panel->SSISegmentColor() != clAqua) {
                w.Panel->SetSSISegmentColor(clAqua);
            }
        }
    } else if (w.StartCount != 0) {
        // The run closes with the latest running reading, which the command that ended
        // it took just before.
        if (w.TickCount % RefreshDivisor() == 0 || Force) {
            w.Panel->SetSSISegmentColor(clTeal);
        }
        // Example: 300 counts from earlier runs, a start at 1000 and a last reading at 1500 make
        // 800, which the next run builds on. The next run takes a new StartCount, so the time
        // spent paused is not counted.
        w.AccumulatedCount = w.LastElapsedCount;
        w.StartCount = 0;
    }

    // Comes after the redraw test, so that both counts compared there belong to the same sequence.
    // A count of 2,000,000,000 stays; 2,000,000,001 becomes 0.
    if (w.TickCount > kTickCountLimit) {
        w.TickCount %= kTickCountLimit + 1;
    }
}

// The source hands its ticks over once, so they are added to the watch's count here to keep the
// redraw pace.
void WatchEngine::BringUpToDate(int watch) {
    RefreshWatch(watch, false, ticks_.CollectTicks(watch));
}

void WatchEngine::ResetWatch(int watch, bool InStopAll) {
    // Read while Running may still be true, so that the stop line holds the time of the command.
    // After StopAll has cleared the flag, this closes the run and keeps the reading StopAll took.
    RefreshWatch(watch, true, ticks_.CollectTicks(watch));
    ticks_.SetTimerEnabled(watch, false);

    TWatchState& w = Watch(watch);
    w.Running = false;
    w.AccumulatedCount = 0;
    w.StartCount = 0;
    // Has to come before the counts are cleared, since it records ElapsedCount; a watch at 0 gets
    // no stop line. Clearing SnapshotCount afterwards makes the next snapshot number 1 of a new
    // series.
    TakeSnapshot(watch, true);
    w.SnapshotCount = 0;
    w.ElapsedCount = 0;
    w.LastElapsedCount = 0;

    IWatchPanel& panel = *w.Panel;
    panel.SetStopSnapEnabled(false);
    panel.SetSSCSegmentColor(clGreen);
    panel.SetDMTSegmentColor(clGreen);
    panel.SetDayFontColor(clGreen);
    panel.SetDiffFontColor(clGreen);
    panel.SetSSISegmentColor(clTeal);
    panel.SetStartGlyph(TStartGlyph::Start);

    if (!InStopAll && options_.AutoShowSnapList()) {
        AskForSnapshotList(watch, false);
    }
}

bool WatchEngine::TakeSnapshot(int watch, bool IsStop) {
    const SnapshotList& lines = Watch(watch).Snapshots;
    const std::size_t before = lines.size();
    const bool recorded = ::TakeSnapshot(Watch(watch), PerfFrequency, IsStop, separators_);
    // A stop adds two lines, its own and the separator, and a watch without time adds none, so the
    // list's growth tells what to report.
    for (std::size_t i = before; i < lines.size(); ++i) {
        Tell([&](IWatchObserver& observer) { observer.SnapshotLineAdded(watch, lines[i]); });
    }
    return recorded;
}

// Reads the counter without storing anything, so asking does not disturb the pacing or the next
// snapshot.
std::int64_t WatchEngine::ElapsedCountNow(int watch) const {
    const TWatchState& w = Watch(watch);
    if (w.Running && w.StartCount != 0) {
        return ElapsedAt(w, counter_.QueryPerformanceCounter());
    }
    return w.ElapsedCount;  // paused or stopped: what a snapshot would record
}

void WatchEngine::AddObserver(IWatchObserver* observer) {
    observers_.push_back(observer);
}

void WatchEngine::RemoveObserver(IWatchObserver* observer) {
    std::erase(observers_, observer);
}

template <typename What>
void WatchEngine::Tell(const What& what) {
    // A copy: an observer may stop observing while it is told.
    const std::vector<IWatchObserver*> observers = observers_;
    for (IWatchObserver* observer : observers) {
        what(*observer);
    }
}

void WatchEngine::ShowRunState(int watch) {
    TWatchState& w = Watch(watch);
    IWatchPanel& panel = *w.Panel;
    panel.SetStopSnapEnabled(w.Running);
    panel.SetSSCSegmentColor(clLime);
    panel.SetDMTSegmentColor(clLime);
    // Zero means no run has closed since the last stop, so the captions start afresh. On a pause
    // RefreshWatch must have run first: it fills AccumulatedCount, without which a first pause
    // would wipe the captions.
    if (w.AccumulatedCount == 0) {
        panel.SetDiffCaption("+00.00.00.000");
        panel.SetLastCaption("00.00.00.000");
        panel.SetSeqCaption("0");
    }
    panel.SetStartGlyph(w.Running ? TStartGlyph::Pause : TStartGlyph::Start);
}

void WatchEngine::StartPause(int watch) {
    TWatchState& w = Watch(watch);
    if (w.Running) {
        BringUpToDate(watch);  // the pause keeps the time of the command
    }
    w.Running = !w.Running;
    // The flag has already been flipped, so this pass opens or closes the run of `watch`; the
    // other watches are redrawn, with 0 ticks leaving their pacing as it is.
    for (int n = 1; n <= kWatchCount; ++n) {
        RefreshWatch(n, true, 0);
    }
    // A toggle, not a set: the source has to be on exactly while the watch runs, or the two end up
    // opposite.
    ticks_.ToggleTimer(watch);
    ShowRunState(watch);
    if (w.Running) {
        options_.SetWatchShown(watch, true);  // a hidden watch that starts comes into view
    }
}

void WatchEngine::Stop(int watch) {
    ResetWatch(watch, false);
}

void WatchEngine::StartAll() {
    for (int n = 1; n <= kWatchCount; ++n) {
        // A hidden watch is not started, but one that is already running goes on and takes part in
        // the passes below.
        if (options_.WatchShown(n)) {
            Watch(n).Running = true;
        }
    }
    for (int n = 1; n <= kWatchCount; ++n) {
        RefreshWatch(n, true, 0);
    }
    for (int n = 1; n <= kWatchCount; ++n) {
        ShowRunState(n);
    }
    for (int n = 1; n <= kWatchCount; ++n) {
        if (Watch(n).Running) {
            ticks_.SetTimerEnabled(n, true);
        }
    }
}

void WatchEngine::PauseAll() {
    for (int n = 1; n <= kWatchCount; ++n) {
        ticks_.SetTimerEnabled(n, false);
    }
    for (int n = 1; n <= kWatchCount; ++n) {
        RefreshWatch(n, true, ticks_.CollectTicks(n));  // the reading at the command
    }
    // The flag falls after the reading, because a refresh with Running false takes none and the
    // time since the last tick would be lost.
    for (int n = 1; n <= kWatchCount; ++n) {
        Watch(n).Running = false;
    }
    for (int n = 1; n <= kWatchCount; ++n) {
        RefreshWatch(n, true, 0);  // records the pause with that reading
    }
    for (int n = 1; n <= kWatchCount; ++n) {
        IWatchPanel& panel = *Watch(n).Panel;
        panel.SetStopSnapEnabled(false);
        panel.SetStartGlyph(TStartGlyph::Start);
        panel.SetSSISegmentColor(clTeal);
    }
}

void WatchEngine::StopAll() {
    // All watches are read before the first is reset, so the snapshot and panel work of one does
    // not lengthen the time of the next.
    for (int n = 1; n <= kWatchCount; ++n) {
        RefreshWatch(n, true, ticks_.CollectTicks(n));
    }
    for (int n = 1; n <= kWatchCount; ++n) {
        Watch(n).Running = false;
    }
    for (int n = 1; n <= kWatchCount; ++n) {
        ResetWatch(n, true);
    }
    if (options_.AutoShowSnapList()) {
        AskForSnapshotList(-1, false);
    }
}

void WatchEngine::Snap(int watch) {
    // TakeSnapshot takes no reading of its own, so a running watch is read here. A paused one
    // keeps its time, and snapping it again records the same time under a new number.
    BringUpToDate(watch);
    TakeSnapshot(watch, false);
    if (options_.AutoShowSnapList()) {
        AskForSnapshotList(watch, true);
    }
}

void WatchEngine::SnapAll() {
    for (int n = 1; n <= kWatchCount; ++n) {
        BringUpToDate(n);
        TakeSnapshot(n, false);
    }
    if (options_.AutoShowSnapList()) {
        AskForSnapshotList(-1, true);
    }
}

void WatchEngine::Run(TCommand command, int watch) {
    switch (command) {
        case TCommand::StartPause:
            StartPause(watch);
            return;
        case TCommand::Start:
        case TCommand::Pause:
            // Toggles when the state is the opposite of the one asked for: Pause on a running
            // watch and Start on an idle one act, the other two pairs do nothing.
            if (Watch(watch).Running == (command == TCommand::Pause)) {
                StartPause(watch);
            }
            return;
        case TCommand::Stop:
            Stop(watch);
            return;
        case TCommand::StartAll:
            StartAll();
            return;
        case TCommand::PauseAll:
            PauseAll();
            return;
        case TCommand::StopAll:
            StopAll();
            return;
        case TCommand::Snap:
            Snap(watch);
            return;
        case TCommand::SnapAll:
            SnapAll();
            return;
        case TCommand::ShowSnapshotList:
            ShowSnapshotList();
            return;
        case TCommand::ClearSnapshots:
            ClearSnapshotList(watch);
            return;
        case TCommand::ClearAllSnapshots:
            ClearAllSnapshots();
            return;
    }
}

const SnapshotList& WatchEngine::Snapshots(int watch) const {
    return Watch(watch).Snapshots;
}

void WatchEngine::ShowSnapshotList() {
    Tell([](IWatchObserver& observer) { observer.SnapshotListOpened(); });
}

void WatchEngine::ClearSnapshotList(int watch) {
    TWatchState& w = Watch(watch);
    w.Snapshots.clear();
    // The next snapshot becomes number 1 and the new reference for differences; the watch's time
    // is untouched.
    w.SnapshotCount = 0;
    Tell([watch](IWatchObserver& observer) { observer.SnapshotsCleared(watch); });
}

void WatchEngine::ClearAllSnapshots() {
    for (int n = 1; n <= kWatchCount; ++n) {
        ClearSnapshotList(n);
    }
}

void WatchEngine::AskForSnapshotList(int watch, bool show) {
    Tell([watch, show](IWatchObserver& observer) { observer.SnapshotListAsked(watch, show); });
}
