// Tick source 9: the status-bar clock and the About box's calendar clock.

#include <QString>

#include <algorithm>

#include "engine/RedrawTick.h"
#include "platform/LocalClock.h"
#include "ui/Hint.h"
#include "ui/about/CalendarClockTexts.h"
#include "ui/about/ufrmAbout.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/main/ufrmMain.h"

namespace {

bool IsBlankOrControl(QChar c) {
    return c.unicode() <= u' ' || c.category() == QChar::Other_Control;
}

// The long part of a hint ("short|long", or the whole of a plain one) holds nothing
// but blanks and control characters.
bool LongHintIsEmpty(const QString& hint) {
    const QString longHint = LongHint(hint);
    return std::all_of(longHint.begin(), longHint.end(), IsBlankOrControl);
}

}  // namespace

void TfrmMain::ttTimersTimer9(QObject*, std::int64_t ticks) {
    // One reading serves every clock of this tick.
    const double now = LocalClock().Now();
    const std::int64_t before = ClockTickCount;
    ClockTickCount += ticks;
    const bool divisorTick = PassedRedrawTick(before, ClockTickCount, RefreshDivisor());

    if (divisorTick && LongHintIsEmpty(CurrentHint())) {
        //: Status bar clock; %1 is the time of day, 14:05:09.123.
        stbMain()->SetPanelText(
            0, tr("Time: %1")
                   .arg(QString::fromStdString(TimeOfDayText(now, Separators().TimeSeparator))));
    }

    if (frmAbout_ == nullptr) {
        return;
    }
    if (WholeSeconds(now) % 2 == 0) {
        frmAbout_->ShowDate(now);
    }
    if (divisorTick && AboutClockRunning) {
        frmAbout_->ShowTimeOfDay(now);
    }
}

void TfrmMain::TickAboutClockOnce() {
    ttTimersTimer9(nullptr, 0);
}

void TfrmMain::RunAboutClock() {
    AboutClockRunning = true;
}

void TfrmMain::ToggleAboutClock() {
    AboutClockRunning = !AboutClockRunning;
}
