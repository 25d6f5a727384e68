#include "app/Application.h"

#include "app/DesktopKeys.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmapCache>
#include <QStringList>
#include <QWindow>

#include "engine/RedrawTick.h"
#include "engine/tick/TThreadTimers.h"
#include "engine/tick/TimerCommands.h"
#include "platform/LocalClock.h"
#include "platform/window/CommandMessageReceiver.h"
#include "ui/FirstFrame.h"
#include "ui/about/CalendarClockTexts.h"
#include "ui/about/ufrmAbout.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/CommandImages.h"
#include "ui/controls/FramePacer.h"
#include "ui/main/ExposureWatch.h"
#include "ui/main/TickDelivery.h"
#include "ui/main/ufrmMain.h"
#include "ui/snapshot/ufrmSnapshot.h"
#ifndef Q_OS_WIN
#include "platform/window/ClipboardIncrements.h"
#include "ui/scripting/ScriptingNotice.h"
#include "ui/scripting/ScriptingService.h"
#endif

namespace {

constexpr int kTickIntervalMs = 1;

// Hidden, minimized, or unmapped by the window manager: nothing of it can be seen.
bool OnScreen(const QWidget* window) {
    if (window == nullptr || !window->isVisible() || window->isMinimized()) {
        return false;
    }
    const QWindow* handle = window->windowHandle();
    return handle != nullptr && handle->isExposed();
}

}  // namespace

Application::Application(TApplicationDependencies dependencies)
    : deps_(std::move(dependencies)),
      tickDispatcher_(std::make_unique<QtTickDispatcher>(this)),
      ttTimers_(std::make_unique<TThreadTimers>(*tickDispatcher_)),
      engine_(deps_.Counter, *this, options_, deps_.Separators),
      commands_(engine_) {
    for (int n = 1; n <= kWatchCount; ++n) {
        ttTimers_->SetOnTimer(
            n, [this, n](std::int64_t ticks) { engine_.RefreshWatch(n, false, ticks); });
        ttTimers_->SetInterval(n, kTickIntervalMs);
        ttTimers_->SetEnabled(n, false);
    }
    ttTimers_->SetOnTimer(kClockSource, [this](std::int64_t ticks) { ttTimersTimer9(ticks); });
    ttTimers_->SetInterval(kClockSource, kTickIntervalMs);
    ttTimers_->SetFrame(TFramePacer::Shared().Interval());
    ApplyThreadPriority();
    engine_.ReadPerfFrequency();

    frmMain_ = std::make_unique<TfrmMain>(
        TfrmMainDependencies{commands_, options_, deps_.Separators, deps_.Desktop});
    for (int n = 1; n <= kWatchCount; ++n) {
        engine_.Watch(n).Panel = frmMain_->FindPanel(QString("pnlWatch%1").arg(n));
    }
    engine_.AddObserver(this);
    options_.AddObserver(this);
    connect(frmMain_.get(), &TfrmMain::QuitConfirmed, this, [this] { Quit(); });
    connect(frmMain_.get(), &TfrmMain::AboutAsked, this, [this] {
        About().show();
        About().raise();
        About().activateWindow();
    });

    commandReceiver_ =
        std::make_unique<CommandMessageReceiver>(frmMain_->winId(), [this](std::int32_t code) {
            WMCommandMessage(code);
            emit ScriptCommandArrived();
        });
#ifndef Q_OS_WIN
    // The viewer's lists go to the clipboard whole.
    clipboardIncrements_ = std::make_unique<ClipboardIncrements>();
#endif
    exposureWatch_ = std::make_unique<TExposureWatch>(nullptr, [this] { UpdateRedrawSteps(); });
    for (QObject* window :
         {static_cast<QObject*>(frmMain_.get()), static_cast<QObject*>(frmMain_->windowHandle())}) {
        exposureWatch_->Watch(window);
    }
    ttTimers_->SetEnabled(kClockSource, true);
    UpdateRedrawSteps();
}

Application::~Application() {
    engine_.RemoveObserver(this);
    options_.RemoveObserver(this);
    // Closing the windows sends hide events: nothing may reach the tick sources after
    // they are gone.
    exposureWatch_.reset();
    // The pacing thread ends before the object it posts to.
    ttTimers_.reset();
#ifndef Q_OS_WIN
    scripting_.reset();
#endif
    // The keys go back to the desktop before the window that holds them goes.
    desktopKeys_.reset();
    commandReceiver_.reset();
    for (int n = 1; n <= kWatchCount; ++n) {
        engine_.Watch(n).Snapshots.clear();
        engine_.Watch(n).Panel = nullptr;
    }
    frmAbout_.reset();
    frmSnapshot_.reset();
    frmMain_.reset();
}

TfrmSnapshot& Application::Viewer() {
    if (!frmSnapshot_) {
        frmSnapshot_ = std::make_unique<TfrmSnapshot>(
            engine_, commands_, frmMain_.get(),
            QIcon(CommandImage(static_cast<int>(TCommandImage::StartWatch), kSmallImageSize)));
        // Closing the main window ends the program even while the viewer is open.
        frmSnapshot_->setAttribute(Qt::WA_QuitOnClose, false);
        frmSnapshot_->SetAlphaBlendValue(options_.AlphaBlendValue());
    }
    return *frmSnapshot_;
}

TfrmAbout& Application::About() {
    if (!frmAbout_) {
        frmAbout_ = std::make_unique<TfrmAbout>(*this);
        frmAbout_->setAttribute(Qt::WA_QuitOnClose, false);
        frmAbout_->SetAlphaBlendValue(options_.AlphaBlendValue());
        exposureWatch_->Watch(frmAbout_.get());
        frmAbout_->FormCreate();
    }
    return *frmAbout_;
}

void Application::Show() {
    frmMain_->show();
    new TFirstFrame(frmMain_->windowHandle(), [this] {
        emit FirstFrameShown();
        Viewer();
        About();
    });
}

void Application::PublishScripting() {
#ifndef Q_OS_WIN
    // Without the bus the program runs as before; scripts still have the command message.
    scripting_ = std::make_unique<ScriptingService>(engine_, commands_, options_);
    connect(scripting_.get(), &ScriptingService::MethodCallArrived, this,
            &Application::ScriptCommandArrived);
    ::PublishScripting(*scripting_, *frmMain_);
#endif
}

bool Application::event(QEvent* event) {
    if (event->type() == QtTickDispatcher::EventType()) {
        const TFramePacer::TPacedWrites paced;
        tickDispatcher_->Drain([this](int source, std::uint64_t generation) {
            ttTimers_->Deliver(source, generation);
        });
        return true;
    }
    return QObject::event(event);
}

void Application::Quit() {
    commands_.Run(TCommand::StopAll, 0);
    ttTimers_->SetEnabled(kClockSource, false);
    // A command that arrives while the windows close must not start a watch again.
    commands_.Close();
}

void Application::WMCommandMessage(std::int32_t code) {
    commands_.RunCode(code);
}

void Application::GlobalKeyPressed(std::size_t index) {
    if (index < KeyedCommands().size()) {
        commands_.Run(KeyedCommands()[index]);
    }
}

// --- The tick sources ---

void Application::SetTimerEnabled(int source, bool enabled) {
    ::SetTimerEnabled(*ttTimers_, source, enabled);
}

void Application::ToggleTimer(int source) {
    ::ToggleTimer(*ttTimers_, source);
}

std::int64_t Application::CollectTicks(int source) {
    return ttTimers_->Collect(source);
}

void Application::UpdateRedrawSteps() {
    const bool mainShown = OnScreen(frmMain_.get());
    const std::int64_t step = options_.RefreshDivisor();
    for (int n = 1; n <= kWatchCount; ++n) {
        ttTimers_->SetRedrawStep(n, mainShown && options_.WatchShown(n) ? step : 0);
    }
    const bool clockShown = (mainShown && options_.Statusbar()) || OnScreen(frmAbout_.get());
    ttTimers_->SetRedrawStep(kClockSource, clockShown ? step : 0);
    if (!mainShown && !clockShown && !OnScreen(frmSnapshot_.get())) {
        // Each fill of Qt's pixmap cache (the style's drawn parts) arms a timer that wakes
        // the program up to half a minute later to trim it. With nothing on screen the
        // parts go now, and with them the timer; they are drawn again when shown.
        QPixmapCache::clear();
    }
}

// --- The clocks ---

void Application::ttTimersTimer9(std::int64_t ticks) {
    // One reading serves every clock of this tick.
    const double now = deps_.LocalClock.Now();
    const std::int64_t before = clockTickCount_;
    clockTickCount_ += ticks;
    const bool divisorTick = PassedRedrawTick(before, clockTickCount_, options_.RefreshDivisor());
    if (divisorTick) {
        frmMain_->ShowTimeOfDay(now);
    }
    if (!frmAbout_) {
        return;  // made later, it takes the date then
    }
    if (WholeSeconds(now) % 2 == 0) {
        frmAbout_->ShowDate(now);
    }
    if (divisorTick && aboutClockRunning_) {
        frmAbout_->ShowTimeOfDay(now);
    }
}

void Application::TickAboutClockOnce() {
    ttTimersTimer9(0);
}

void Application::RunAboutClock() {
    aboutClockRunning_ = true;
}

void Application::ToggleAboutClock() {
    aboutClockRunning_ = !aboutClockRunning_;
}

// --- What the engine tells the viewer ---

void Application::SnapshotsCleared(int watch) {
    // A viewer made later reads the lists as they are then.
    if (frmSnapshot_) {
        frmSnapshot_->ClearSnapshots(watch);
    }
}

void Application::SnapshotListAsked(int watch, bool show) {
    Viewer().ShowSnapshots(watch, show);
}

void Application::SnapshotListOpened() {
    Viewer().OpenSnapshots();
}

// --- Options that the program acts on ---

void Application::OptionChanged(TOption option) {
    switch (option) {
        case TOption::WatchShown:
        case TOption::Statusbar:
        case TOption::RefreshDivisor:
            UpdateRedrawSteps();
            return;
        case TOption::Transparent:
            // Windows made later take the value as they are made.
            if (frmAbout_) {
                frmAbout_->SetAlphaBlendValue(options_.AlphaBlendValue());
            }
            if (frmSnapshot_) {
                frmSnapshot_->SetAlphaBlendValue(options_.AlphaBlendValue());
            }
            return;
        case TOption::ThreadPriority:
            ApplyThreadPriority();
            return;
        case TOption::GlobalShortcuts:
            ApplyGlobalShortcuts();
            return;
        case TOption::Toolbar:
        case TOption::AutoShowSnapList:
            return;
    }
}

void Application::ApplyThreadPriority() {
    if (applyingPriority_) {
        return;
    }
    applyingPriority_ = true;
    ttTimers_->SetThreadPriority(options_.ThreadPriority());
    // A refusal by the system leaves the threads at another priority: the option says the
    // one they run at.
    options_.SetThreadPriority(ttTimers_->ThreadPriority());
    applyingPriority_ = false;
}

void Application::ApplyGlobalShortcuts() {
    if (!options_.GlobalShortcuts()) {
        desktopKeys_.reset();
        return;
    }
    if (!desktopKeys_) {
        desktopKeys_ = std::make_unique<DesktopKeys>(
            frmMain_->winId(),
            [this](const TCommandCall& call) {
                return frmMain_->MenuPath(call.row->command, call.watch);
            },
            [this](std::size_t index) { GlobalKeyPressed(index); },
            // Said where hints are said, and kept there like one until the next hint.
            [this](const QString& notice) { frmMain_->DisplayHint("|" + notice); });
    }
}
