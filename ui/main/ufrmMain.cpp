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

#include <iterator>

#include "engine/tick/TimerCommands.h"
#include "platform/HandleText.h"
#include "platform/PerformanceCounter.h"
#include "platform/window/CommandMessageReceiver.h"
#include "platform/window/GlobalKeys.h"
#include "ui/Hint.h"
#include "ui/Tag.h"
#include "ui/about/ufrmAbout.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/FramePacer.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/LedMatrix.h"
#include "ui/main/ExposureWatch.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/main/TickDelivery.h"
#include "ui/snapshot/ufrmSnapshot.h"

namespace {
constexpr int kTickIntervalMs = 1;

// The Thread Priority items' tags are not in priority order: Time Critical is 6,
// Highest 0 … Idle 5.
constexpr TThreadPriority kPriorityByTag[] = {
    TThreadPriority::tpHighest,     TThreadPriority::tpHigher, TThreadPriority::tpNormal,
    TThreadPriority::tpLower,       TThreadPriority::tpLowest, TThreadPriority::tpIdle,
    TThreadPriority::tpTimeCritical};

// Checks the Thread Priority item of the priority the tick workers run at, which a
// refusal by the system leaves other than the one asked for; returns that item.
QAction* CheckPriorityInEffect(TfrmMain& window) {
    const TThreadPriority inEffect = window.ttTimers().ThreadPriority();
    int tag = 0;
    while (kPriorityByTag[tag] != inEffect) {
        ++tag;
    }
    QAction* item = window.findChild<QAction*>(QString("mnuT%1").arg(tag));
    item->setChecked(true);
    return item;
}

}  // namespace

TfrmMain::TfrmMain(TfrmMainDependencies dependencies)
    : deps_(std::move(dependencies)),
      engine_(deps_.Counter, *this, deps_.Separators),
      dispatcher_(std::make_unique<QtTickDispatcher>(this)),
      ttTimers_(std::make_unique<TThreadTimers>(*dispatcher_)) {
    setObjectName("frmMain");
    setWindowTitle("Stopwatch");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(WindowFont());
    CreateCommands();
    CreateControls();
    for (int n = 1; n <= kWatchCount; ++n) {
        ttTimers_->SetOnTimer(
            n, [this, n](std::int64_t ticks) { engine_.RefreshWatch(n, false, ticks); });
    }
    ttTimers_->SetOnTimer(kClockSource,
                          [this](std::int64_t ticks) { ttTimersTimer9(nullptr, ticks); });
    FormCreate();
}

TfrmMain::~TfrmMain() {
    // Closing the windows below sends hide events: nothing may reach the tick sources after
    // they are gone.
    delete exposureWatch_;
    // The pacing thread ends before the window it posts to.
    ttTimers_.reset();
    // The keys go back to the desktop before the window that holds them goes.
    globalKeys_.reset();
    commandReceiver_.reset();
    FormDestroy();
}

void TfrmMain::AttachWindows(TfrmSnapshot* snapshot, TfrmAbout* about) {
    frmSnapshot_ = snapshot;
    frmAbout_ = about;
    exposureWatch_->Watch(about);
    UpdateRedrawSteps();
}

void TfrmMain::FormCreate() {
    for (const auto& choose : startChoices_) {
        choose();
    }
    ttTimers_->SetInterval(kClockSource, kTickIntervalMs);
    ttTimers_->SetFrame(TFramePacer::Shared().Interval());
    ttTimers_->SetEnabled(kClockSource, true);
    // The hint handler is event(): status tips arrive there as events.

    int others = 0;
    for (int i = 1; i < stbMain_->PanelCount(); ++i) {
        others += stbMain_->PanelWidth(i);
    }
    stbMain_->SetPanelWidth(0, stbMain_->width() - others);
    // Where no command could reach the window, its handle would only mislead.
    stbMain_->SetPanelText(2, CommandMessageReceiver::Available()
                                  ? HandleText()
                                  //: %1 is the name of Qt's window-system platform.
                                  : tr("No handle on %1").arg(QGuiApplication::platformName()));
    commandReceiver_ = std::make_unique<CommandMessageReceiver>(winId(), [this](std::int32_t code) {
        WMCommandMessage(code);
        emit CommandMessageArrived();
    });
    exposureWatch_ = new TExposureWatch(this, [this] { UpdateRedrawSteps(); });
    exposureWatch_->Watch(this);
    exposureWatch_->Watch(windowHandle());

    engine_.ReadPerfFrequency();
    lmClocksMouseDownIndicator(0, 0);

    for (int n = 1; n <= kWatchCount; ++n) {
        TfraClock* panel = FindPanel(QString("pnlWatch%1").arg(n));
        engine_.Watch(n).Panel = panel;
        panel->btnStop()->setEnabled(false);
        panel->btnSnap()->setEnabled(false);
        panel->SetPanelMouseDown(
            [this](QObject* sender, QMouseEvent* event) { FormMouseDown(sender, event); });
    }
    for (int n = 1; n <= kWatchCount; ++n) {
        ttTimers_->SetInterval(n, kTickIntervalMs);
    }
    ttTimers_->SetThreadPriority(TThreadPriority::tpTimeCritical);
    CheckPriorityInEffect(*this);
    for (int n = 1; n <= kWatchCount; ++n) {
        ttTimers_->SetEnabled(n, false);
    }
}

void TfrmMain::FormDestroy() {
    for (int n = 1; n <= kWatchCount; ++n) {
        engine_.Watch(n).Snapshots.clear();
        engine_.Watch(n).Panel = nullptr;
    }
}

QString TfrmMain::HandleText() const {
    return QString::fromStdString(::HandleText(static_cast<std::uint32_t>(winId())));
}

TfrmAbout* TfrmMain::frmAbout() const {
    return frmAbout_;
}

TfrmSnapshot* TfrmMain::frmSnapshot() const {
    return frmSnapshot_;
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

void TfrmMain::DisplayHint(const QString& hint) {
    currentHint_ = hint;
    stbMain_->SetPanelText(0, LongHint(hint));
}

bool TfrmMain::event(QEvent* event) {
    if (event->type() == QtTickDispatcher::EventType()) {
        const TFramePacer::TPacedWrites paced;
        dispatcher_->Drain([this](int source, std::uint64_t generation) {
            ttTimers_->Deliver(source, generation);
        });
        return true;
    }
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (deps_.AskQuit(this) != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    engine_.Run(TCommand::StopAll, 0);
    ttTimers_->SetEnabled(kClockSource, false);
    event->accept();
}

// --- Commands of the watches ---

void TfrmMain::RunCommand(TCommand command, QObject* Sender) {
    if (!CommandRow(command).takesWatch) {
        engine_.Run(command, 0);
    } else if (const auto watch = TagOf(Sender)) {
        engine_.Run(command, *watch);
    }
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
    close();
}

void TfrmMain::actAutoShowSnapListExecute(QObject*) {}

void TfrmMain::actRefreshFreqExecute(QObject* Sender) {
    // Only the refresh items carry a divisor; anything else (no sender, a Tag of 0) gets 1,
    // so the clocks never divide by 0.
    const int tag = TagOf(Sender).value_or(1);
    engine_.RefreshDivisor = tag >= 1 ? tag : 1;
    UpdateRedrawSteps();
}

void TfrmMain::mnuT2Click(QObject* Sender) {
    const auto tag = TagOf(Sender);
    if (!tag || *tag < 0 || *tag >= static_cast<int>(std::size(kPriorityByTag))) {
        return;
    }
    const TThreadPriority asked = kPriorityByTag[*tag];
    ttTimers_->SetThreadPriority(asked);
    QAction* inEffect = CheckPriorityInEffect(*this);
    if (ttTimers_->ThreadPriority() != asked) {
        // Said where hints are said, and kept there like one until the next hint.
        //: %1 is the priority in effect, as Option > Thread Priority names it.
        DisplayHint(tr("The thread priority could not be changed; the ticks run at %1.")
                        .arg(inEffect->text().remove('&')));
    }
}

// --- How the watches reach their window ---

void TfrmMain::SetTimerEnabled(int source, bool enabled) {
    ::SetTimerEnabled(*ttTimers_, source, enabled);
}

void TfrmMain::ToggleTimer(int source) {
    ::ToggleTimer(*ttTimers_, source);
}

std::int64_t TfrmMain::CollectTicks(int source) {
    return ttTimers_->Collect(source);
}

bool TfrmMain::IsPanelVisible(int watch) const {
    return !FindPanel(QString("pnlWatch%1").arg(watch))->isHidden();
}

void TfrmMain::ShowHiddenPanel(int watch) {
    lmClocksMouseDownIndicator(0, watch - 1);
}

bool TfrmMain::AutoShowSnapList() const {
    return FindAction("actAutoShowSnapList")->isChecked();
}

void TfrmMain::ShowSnapshots(int watch, bool show) {
    if (frmSnapshot_ != nullptr) {
        frmSnapshot_->ShowSnapshots(watch, show);
    }
}

void TfrmMain::ClearSnapshotList(int watch) {
    // Without a viewer there is no box to empty, only the list.
    if (frmSnapshot_ != nullptr) {
        frmSnapshot_->ClearSnapshots(watch);
    } else {
        engine_.ClearSnapshots(watch);
    }
}
