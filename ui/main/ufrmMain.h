#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/CommandTable.h"
#include "engine/Options.h"
#include "engine/TWatchState.h"
#include "platform/RegionalSettings.h"
#include "ui/HintPanel.h"
#include "ui/main/DesktopCalls.h"

class CommandDispatcher;
class QAction;
class QGroupBox;
class QMouseEvent;
class QScrollArea;
class StatusPanelBar;
class TfraClock;
class TLedMatrix;

// What the main window is given: the commands it offers, the options its menus show and
// change, the regional settings of its clock, and its ways to the desktop.
struct TfrmMainDependencies {
    CommandDispatcher& Commands;
    TOptions& Options;
    RegionalSeparators Separators;
    TDesktopCalls Desktop;
};

// The main window: a view of the eight watch panels, the menus, the toolbar and the status
// bar. It turns the user's gestures into commands and option changes, and shows what the
// options say; it owns no engine, thread or platform service. Its handlers are spread over
// files by concern.
class TfrmMain final : public QMainWindow, public IHintPanel, private IOptionsObserver {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmMain)

public:
    explicit TfrmMain(TfrmMainDependencies dependencies);
    ~TfrmMain() override;

    TfraClock* FindPanel(const QString& name) const;
    QAction* FindMenuItem(const QString& name) const;
    QAction* FindAction(const QString& name) const;

    // The handle text of status panel 2: where other programs send commands.
    QString HandleText() const;
    void DisplayHint(const QString& hint) override;
    QString CurrentHint() const override { return currentHint_; }
    // The status bar's clock: the time of day `now` (a local date-time value) in status
    // panel 0 while there is no hint to show there.
    void ShowTimeOfDay(double now);
    // Where the user finds a command in the menus, in the windows' language, e.g.
    // "Start/Pause ▸ Watch 1"; empty for one no menu offers.
    QString MenuPath(TCommand command, int watch) const;

signals:
    // Help ▸ About...: the About box is to be shown.
    void AboutAsked();
    // The user has confirmed quitting; the window closes once this returns.
    void QuitConfirmed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // FormCloseQuery
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OptionChanged(TOption option) override;

    void CreateCommands();
    void CreateControls();
    QAction* AddAction(const QString& name);
    void FormCreate();
    void FitToScreen(int clientHeight);
    void OpenPage(const char* path);
    // Menus, keys and buttons show a command as available while it may run.
    void ShowAvailability();
    void ShowShownWatches();
    // Checks the item of each radio submenu that holds the option's value.
    void ShowRadioChoices();
    // Runs a command of the command table; one for a single watch takes the watch number
    // from the sender's Tag.
    void RunCommand(TCommand command, QObject* Sender);

    // The panel buttons' commands; each reads the watch number from the sender's Tag.
    void btnStartClick(QObject* Sender);
    void btnStopClick(QObject* Sender);
    void btnSnapClick(QObject* Sender);
    // Handlers of the actions and menu items that change the window or the options.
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
    void actGlobalShortcutsExecute(QObject* Sender);
    void lmClocksMouseDownIndicator(int Row, int Col);
    void ArrangeWatches();
    void FormMouseDown(QObject* Sender, QMouseEvent* event);

    TfrmMainDependencies deps_;

    QWidget* tbMain_ = nullptr;
    TLedMatrix* lmClocks_ = nullptr;
    QScrollArea* clientScroll_ = nullptr;
    QGroupBox* GroupBox1_ = nullptr;
    StatusPanelBar* stbMain_ = nullptr;
    std::array<TfraClock*, kWatchCount + 1> panels_{};

    QString currentHint_;
    // The actions that run a command of the command table, each with its command.
    std::vector<std::pair<QAction*, TCommand>> commandActions_;
};
