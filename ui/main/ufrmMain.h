#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/IWatchHost.h"
#include "engine/WatchEngine.h"
#include "ui/about/IAboutClockHost.h"

class IPerformanceCounter;
class ILocalClock;
class QAction;
class QActionGroup;
class QGroupBox;
class QScrollArea;
class QMenu;
class QMouseEvent;
class QToolBar;
class QWidget;
class TLedMatrix;
class StatusPanelBar;
class TfraClock;
class TfrmAbout;
class TfrmSnapshot;
class TThreadTimers;
class QtTickDispatcher;
class CommandMessageReceiver;
class GlobalKeys;
class TExposureWatch;

// What the main window takes from outside: the time sources, the regional settings,
// and the three ways it reaches the desktop (so tests can stand in for them).
struct TfrmMainDependencies {
    IPerformanceCounter& Counter;
    ILocalClock& LocalClock;
    RegionalSeparators Separators;
    // Asks the quit question; returns the button chosen.
    std::function<QMessageBox::StandardButton(QWidget* owner)> AskQuit;
    // Starts opening a web page; the answer (false: nothing opened it) comes later.
    std::function<void(const std::string& url, std::function<void(bool opened)> answer)>
        OpenWebPage;
    std::function<void(QWidget* window)> StartSystemMove;
};

// The main window: eight watch panels, the command table, the tick sources and
// everything that ties them together. Its methods are spread over files by concern.
class TfrmMain final : public QMainWindow, public IWatchHost, public IAboutClockHost {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmMain)

public:
    static constexpr int kClockSource = 9;  // the status-bar clock's tick source

    explicit TfrmMain(TfrmMainDependencies dependencies);
    ~TfrmMain() override;

    void AttachWindows(TfrmSnapshot* snapshot, TfrmAbout* about);

    WatchEngine& Engine() { return engine_; }
    TThreadTimers& ttTimers() { return *ttTimers_; }
    std::int64_t PerfFrequency() const { return engine_.PerfFrequency; }
    std::int32_t RefreshDivisor() const { return engine_.RefreshDivisor; }
    std::int64_t ClockTickCount = 0;
    bool AboutClockRunning = false;

    TfraClock* FindPanel(const QString& name) const;
    QAction* FindMenuItem(const QString& name) const;
    QAction* FindAction(const QString& name) const;
    TLedMatrix* lmClocks() const { return lmClocks_; }
    StatusPanelBar* stbMain() const { return stbMain_; }
    QWidget* tbMain() const { return tbMain_; }
    QGroupBox* GroupBox1() const { return GroupBox1_; }
    QString CurrentHint() const { return currentHint_; }
    ILocalClock& LocalClock() { return deps_.LocalClock; }
    const RegionalSeparators& Separators() const { return deps_.Separators; }
    TfrmAbout* frmAbout() const;
    TfrmSnapshot* frmSnapshot() const;
    void DisplayHint(const QString& hint);

    // The panel buttons' commands; each reads the watch number from the sender's Tag.
    void btnStartClick(QObject* Sender);
    void btnStopClick(QObject* Sender);
    void btnSnapClick(QObject* Sender);
    // Handlers of the actions and menu items that run no command of the command table.
    void actExitExecute(QObject* Sender);
    void actAutoShowSnapListExecute(QObject* Sender);
    void actViewToolbarExecute(QObject* Sender);
    void actViewStatusbarExecute(QObject* Sender);
    void actTransparentExecute(QObject* Sender);
    void actRefreshFreqExecute(QObject* Sender);
    void mnuT2Click(QObject* Sender);
    void actAboutExecute(QObject* Sender);
    void actHelpOnlineExecute(QObject* Sender);
    void actWebsiteExecute(QObject* Sender);
    // Registers the global keys while Option ▸ Global Shortcuts is checked.
    void actGlobalShortcutsExecute(QObject* Sender);
    // Checks Option ▸ Global Shortcuts, as the command line asks.
    void TurnOnGlobalShortcuts();

    void lmClocksMouseDownIndicator(int Row, int Col);
    void ArrangeWatches();
    void FormMouseDown(QObject* Sender, QMouseEvent* event);
    void WMCommandMessage(std::int32_t code);
    // `ticks`: the milliseconds of clock time handed over with this tick.
    void ttTimersTimer9(QObject* Sender, std::int64_t ticks);
    // Tells the tick sources what is on screen; called whenever that may have changed.
    void UpdateRedrawSteps();

    // How the watches reach their window.
    void SetTimerEnabled(int source, bool enabled) override;
    void ToggleTimer(int source) override;
    std::int64_t CollectTicks(int source) override;
    bool IsPanelVisible(int watch) const override;
    void ShowHiddenPanel(int watch) override;
    bool AutoShowSnapList() const override;
    void ShowSnapshots(int watch, bool show) override;
    void ClearSnapshotList(int watch) override;

    // How the About box reaches its clock.
    void TickAboutClockOnce() override;
    void RunAboutClock() override;
    void ToggleAboutClock() override;

    // The handle text of status panel 2: where other programs send commands.
    QString HandleText() const;

signals:
    // Another program's command message has been run.
    void CommandMessageArrived();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // FormCloseQuery
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void CreateControls();
    void CreateCommands();
    QAction* AddAction(const QString& name);
    void FitToScreen(int clientHeight);
    void OpenPage(const char* path);
    // Runs a command of the command table; one for a single watch takes the watch
    // number from the sender's Tag.
    void RunCommand(TCommand command, QObject* Sender);
    // Runs a command as choosing its menu item would, and nothing while the item cannot be
    // chosen: the command message and the global keys.
    void RunCommandCall(const TCommandRow& row, int watch);

    TfrmMainDependencies deps_;
    WatchEngine engine_;
    std::unique_ptr<QtTickDispatcher> dispatcher_;
    std::unique_ptr<TThreadTimers> ttTimers_;
    std::unique_ptr<CommandMessageReceiver> commandReceiver_;
    std::unique_ptr<GlobalKeys> globalKeys_;  // while Option ▸ Global Shortcuts is checked
    TExposureWatch* exposureWatch_ = nullptr;

    QWidget* tbMain_ = nullptr;
    TLedMatrix* lmClocks_ = nullptr;
    QScrollArea* clientScroll_ = nullptr;
    QGroupBox* GroupBox1_ = nullptr;
    StatusPanelBar* stbMain_ = nullptr;
    std::array<TfraClock*, kWatchCount + 1> panels_{};

    // Not owned: start-up creates them, and may destroy them before this window.
    QPointer<TfrmSnapshot> frmSnapshot_;
    QPointer<TfrmAbout> frmAbout_;
    QString currentHint_;
    // The menu item of each command and watch (0 for a command of all watches): a
    // command message runs its command only while the user could choose that item.
    std::map<std::pair<TCommand, int>, QAction*> commandItems_;
    // What start-up chooses in the radio submenus, as the user would.
    std::vector<std::function<void()>> startChoices_;
};
