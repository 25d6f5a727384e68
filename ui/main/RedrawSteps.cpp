// What the tick sources need to wake for: a watch's readouts only while they are on
// screen, the clock only while the status bar or the About box is.

#include <QWindow>

#include "engine/tick/TThreadTimers.h"
#include "ui/about/ufrmAbout.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/main/ufrmMain.h"

namespace {

// Hidden, minimized, or unmapped by the window manager: nothing of it can be seen.
bool OnScreen(const QWidget* window) {
    if (window == nullptr || !window->isVisible() || window->isMinimized()) {
        return false;
    }
    const QWindow* handle = window->windowHandle();
    return handle != nullptr && handle->isExposed();
}

}  // namespace

void TfrmMain::UpdateRedrawSteps() {
    const bool mainShown = OnScreen(this);
    const std::int64_t step = engine_.RefreshDivisor;
    for (int n = 1; n <= kWatchCount; ++n) {
        ttTimers_->SetRedrawStep(n, mainShown && IsPanelVisible(n) ? step : 0);
    }
    const bool clockShown = (mainShown && !stbMain_->isHidden()) || OnScreen(frmAbout_);
    ttTimers_->SetRedrawStep(kClockSource, clockShown ? step : 0);
}
