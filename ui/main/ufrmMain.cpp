/*
 * Builds the main window, turns button clicks and menu actions into commands, and keeps its
 * controls in step with what may run. Construction creates the commands and controls, fills them
 * from the options, and only then subscribes to changes. A control carries its watch number as a
 * tag, which RunCommand passes to the dispatcher and ShowAvailability uses to ask what may run.
 * Hints and the clock share status panel 0, and currentHint_ decides which of them shows.
 */
#include "ui/main/ufrmMain.h"
#include "ui/WindowFont.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusTipEvent>

#include <algorithm>
#include <iterator>

#include "engine/CommandDispatcher.h"
#include "platform/HandleText.h"
#include "platform/window/CommandMessageReceiver.h"
#include "ui/Hint.h"
#include "ui/Tag.h"
#include "ui/about/CalendarClockTexts.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/LedMatrix.h"
#include "ui/main/StatusPanelBar.h"

namespace {

bool IsBlankOrControl(QChar c) {
    // The category test adds the controls above the space, U+007F to U+009F; a no-break space,
    // U+00A0, still counts as visible text.
    return c.unicode() <= u' ' || c.category() == QChar::Other_Control;
}

// The long part of a hint ("short|long", or the whole of a plain one) holds nothing
// but blanks and control characters.
bool LongHintIsEmpty(const QString& hint) {
    const QString longHint = LongHint(hint);
    // all_of holds for an empty range, so a hint with no long part counts as empty too.
    return std::all_of(longHint.begin(), longHint.end(), IsBlankOrControl);
}

}  // namespace

TfrmMain::TfrmMain(TfrmMainDependencies dependencies) : deps_(std::move(dependencies)) {
    setObjectName("frmMain");
    setWindowTitle("Stopwatch");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(WindowFont());
    CreateCommands();
    CreateControls();
    FormCreate();
    deps_.Options.AddObserver(this);
    deps_.Commands.AddAvailabilityListener([this] { ShowAvailability(); });
}

TfrmMain::~TfrmMain() {
    deps_.Options.RemoveObserver(this);
}

void TfrmMain::FormCreate() {
    // The hint handler is event(): status tips arrive there as events.
    int others = 0;
    // Panel 0 takes what the others leave: in a bar 400 wide with others of 100 and 60, it gets
    // 240.
    for (int i = 1; i < stbMain_->PanelCount(); ++i) {
        others += stbMain_->PanelWidth(i);
    }
    stbMain_->SetPanelWidth(0, stbMain_->width() - others);
    // Where no command could reach the window, its handle would only mislead.
    stbMain_->SetPanelText(2, CommandMessageReceiver::Available()
                                  ? HandleText()
                                  //: %1 is the name of Qt's window-system platform.
                                  : tr("No handle on %1").arg(QGuiApplication::platformName()));
    // Watches are numbered from 1, so the loop skips slot 0 of panels_.
    for (int n = 1; n <= kWatchCount; ++n) {
        TfraClock* panel = panels_[static_cast<std::size_t>(n)];
        panel->btnStop()->setEnabled(false);
        panel->btnSnap()->setEnabled(false);
        panel->SetPanelMouseDown(
            [this](QObject* sender, QMouseEvent* event) { FormMouseDown(sender, event); });
    }
    // The window does not observe the options yet, so each present value is applied by calling the
    // handler directly.
    for (const TOption option : {TOption::Toolbar, TOption::Statusbar, TOption::Transparent,
                                 TOption::AutoShowSnapList, TOption::GlobalShortcuts}) {
        OptionChanged(option);
    }
    ShowRadioChoices();
    ShowShownWatches();
    ShowAvailability();
}

QString TfrmMain::HandleText() const {
    return QString::fromStdString(::HandleText(static_cast<std::uint32_t>(winId())));
}

TfraClock* TfrmMain::FindPanel(const QString& name) const {
    return findChild<TfraClock*>(name);
}

QAction* TfrmMain::FindAction(const QString& name) const {
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

QAction* TfrmMain::FindMenuItem(const QString& name) const {
    QAction* item = FindAction(name);
    if (item == nullptr) {
        return nullptr;
    }
    // alMain's actions sit on toolbar buttons; only a menu item is shown by a menu
    // (or, for the top-level menus, by the menu bar).
    for (const QObject* shownBy : item->associatedObjects()) {
        if (qobject_cast<const QMenu*>(shownBy) != nullptr ||
            qobject_cast<const QMenuBar*>(shownBy) != nullptr) {
            return item;
        }
    }
    return nullptr;
}

QString TfrmMain::MenuPath(TCommand command, int watch) const {
    for (const auto& [action, runs] : commandActions_) {
        // An action without a tag counts as watch 0, so a command that is for no single watch is
        // found with watch 0.
        if (runs == command && TagOf(action).value_or(0) == watch) {
            return action->property("MenuPath").toString();
        }
    }
    return {};
}

void TfrmMain::DisplayHint(const QString& hint) {
    currentHint_ = hint;
    stbMain_->SetPanelText(0, LongHint(hint));
}

void TfrmMain::ShowTimeOfDay(double now) {
    // The time goes straight to the panel and leaves currentHint_ alone; through DisplayHint it
    // would become the hint itself and block the next update.
    if (LongHintIsEmpty(currentHint_)) {
        //: Status bar clock; %1 is the time of day, 14:05:09.123.
        stbMain_->SetPanelText(
            0,
            tr("Time: %1")
                .arg(QString::fromStdString(TimeOfDayText(now, deps_.Separators.TimeSeparator))));
    }
}

bool TfrmMain::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        // Handled here, so QMainWindow does not look for a status bar of its own to show the tip
        // in.
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (deps_.Desktop.AskQuit(this) != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    // Emitted while the window is still open, so directly connected slots finish before the close
    // goes on.
    emit QuitConfirmed();
    event->accept();
}

void TfrmMain::ShowAvailability() {
    for (const auto& [action, command] : commandActions_) {
        action->setEnabled(deps_.Commands.MayRun(command, TagOf(action).value_or(0)));
    }
}

// --- Commands of the watches ---

void TfrmMain::RunCommand(TCommand command, QObject* Sender) {
    deps_.Commands.Run(command, TagOf(Sender).value_or(0));
}

void TfrmMain::btnStartClick(QObject* Sender) {
    RunCommand(TCommand::StartPause, Sender);
}

void TfrmMain::btnStopClick(QObject* Sender) {
    RunCommand(TCommand::Stop, Sender);
}

void TfrmMain::btnSnapClick(QObject* Sender) {
    RunCommand(TCommand::Snap, Sender);
}

void TfrmMain::actExitExecute(QObject*) {
    // Goes through closeEvent, so this asks the same question as the window's close button.
    close();
}
