#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

#include "engine/CommandDispatcher.h"
#include "engine/ITickSources.h"
#include "engine/IWatchObserver.h"
#include "engine/Options.h"
#include "engine/WatchEngine.h"
#include "platform/RegionalSettings.h"
#include "ui/about/IAboutClockHost.h"
#include "ui/main/DesktopCalls.h"

class ClipboardIncrements;
class CommandMessageReceiver;
class DesktopKeys;
class ILocalClock;
class IPerformanceCounter;
class QtTickDispatcher;
class ScriptingService;
class TExposureWatch;
class TfrmAbout;
class TfrmMain;
class TfrmSnapshot;
class TThreadTimers;

// What the program takes from the machine: its time sources, the regional settings and
// its ways to the desktop, so that tests can stand in for each.
struct TApplicationDependencies {
    IPerformanceCounter& Counter;
    ILocalClock& LocalClock;
    RegionalSeparators Separators;
    TDesktopCalls Desktop;
};

// The program, put together: the engine, the one command dispatcher every door runs
// commands through, the options, the tick sources and the platform services (the command
// message, the global keys, the session bus), and the three windows, which it hands what
// they show and which it tells what changed. Everything runs on the GUI thread but the
// tick component's pacing thread.
class Application final : public QObject,
                          private ITickSources,
                          private IWatchObserver,
                          private IOptionsObserver,
                          public IAboutClockHost {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Application)

public:
    static constexpr int kClockSource = 9;  // the status-bar clock's tick source

    explicit Application(TApplicationDependencies dependencies);
    ~Application() override;

    WatchEngine& Engine() { return engine_; }
    CommandDispatcher& Commands() { return commands_; }
    TOptions& Options() { return options_; }
    TThreadTimers& ttTimers() { return *ttTimers_; }
    TfrmMain& MainWindow() { return *frmMain_; }
    // The viewer and the About box, made when first asked for: at the latest once the main
    // window's first frame is on screen, which they are not part of.
    TfrmSnapshot& Viewer();
    TfrmAbout& About();

    // Shows the main window; the program then runs in the event loop. Once its first frame
    // is on screen, FirstFrameShown is emitted and the windows still hidden are made.
    void Show();
    // Offers the commands on the session bus; the user is told if scripts cannot reach
    // this program there.
    void PublishScripting();

    // The command message's handler: the code's command, through the dispatcher.
    void WMCommandMessage(std::int32_t code);
    // A global key was pressed: the command of KeyedCommands()[index], through the dispatcher.
    void GlobalKeyPressed(std::size_t index);
    // Tick source 9: the status-bar clock and the About box's calendar clock, with the
    // milliseconds of clock time handed over with this tick.
    void ttTimersTimer9(std::int64_t ticks);
    // Tells the tick sources what is on screen; called whenever that may have changed.
    void UpdateRedrawSteps();
    // Milliseconds of clock time so far, and whether the About box's time readouts run.
    std::int64_t ClockTickCount() const { return clockTickCount_; }
    bool AboutClockRunning() const { return aboutClockRunning_; }

    // How the About box reaches its clock.
    void TickAboutClockOnce() override;
    void RunAboutClock() override;
    void ToggleAboutClock() override;

signals:
    // A script's command has arrived, by the command message or the bus.
    void ScriptCommandArrived();
    // The main window's first frame is on screen: what it does not show may be done now.
    void FirstFrameShown();

protected:
    bool event(QEvent* event) override;

private:
    void SetTimerEnabled(int source, bool enabled) override;
    void ToggleTimer(int source) override;
    std::int64_t CollectTicks(int source) override;

    void SnapshotsCleared(int watch) override;
    void SnapshotListAsked(int watch, bool show) override;
    void SnapshotListOpened() override;

    void OptionChanged(TOption option) override;
    void ApplyThreadPriority();
    bool applyingPriority_ = false;  // the option is set to the priority in effect meanwhile
    void ApplyGlobalShortcuts();
    void Quit();

    TApplicationDependencies deps_;
    TOptions options_;
    std::unique_ptr<QtTickDispatcher> tickDispatcher_;
    std::unique_ptr<TThreadTimers> ttTimers_;
    WatchEngine engine_;
    CommandDispatcher commands_;
    std::int64_t clockTickCount_ = 0;
    bool aboutClockRunning_ = false;

    std::unique_ptr<TfrmMain> frmMain_;
    std::unique_ptr<TfrmSnapshot> frmSnapshot_;
    std::unique_ptr<TfrmAbout> frmAbout_;
    std::unique_ptr<TExposureWatch> exposureWatch_;
    std::unique_ptr<CommandMessageReceiver> commandReceiver_;
    std::unique_ptr<DesktopKeys> desktopKeys_;  // while Option ▸ Global Shortcuts is on
#ifndef Q_OS_WIN
    std::unique_ptr<ScriptingService> scripting_;  // Windows has no session bus
    std::unique_ptr<ClipboardIncrements> clipboardIncrements_;
#endif
};
