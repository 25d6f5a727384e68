// Tick source 9: the status-bar clock and the About box's calendar clock.

#include <QLabel>
#include <QString>

#include <algorithm>

#include "calendar/Calendar.h"
#include "engine/RedrawTick.h"
#include "platform/LocalClock.h"
#include "ui/Hint.h"
#include "ui/about/CalendarClockTexts.h"
#include "ui/about/ufrmAbout.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/SevenSegmentInteger.h"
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

QString WeekdayText(double now) {
    const std::string_view name = WeekdayName(now);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

void TfrmMain::ttTimersTimer9(QObject*, std::int64_t ticks) {
    // One reading serves every clock of this tick.
    const double now = LocalClock().Now();
    const std::int64_t before = ClockTickCount;
    ClockTickCount += ticks;
    const bool divisorTick = PassedRedrawTick(before, ClockTickCount, RefreshDivisor());

    if (divisorTick && LongHintIsEmpty(CurrentHint())) {
        stbMain()->SetPanelText(
            0, QStringLiteral("Time: ") +
                   QString::fromStdString(TimeOfDayText(now, Separators().TimeSeparator)));
    }

    TfrmAbout* about = frmAbout();
    if (about == nullptr) {
        return;
    }
    TfraClock* clock = about->fraClock();
    // Labels and readouts ignore the texts and values they already show, so setting
    // them on every tick of the second costs no repaint.
    if (WholeSeconds(now) % 2 == 0) {
        clock->lblDay()->setText(QString::fromStdString(DateCaption(now)));
        clock->lblLast()->setText(QString::fromStdString(DayOfYearCaption(now)));
        clock->lblSeq()->setText(WeekdayText(now));
        clock->SSI()->SetValue(IsoWeekNumber(now));
    }
    if (divisorTick && AboutClockRunning) {
        clock->SetSSCTime(now);
        clock->SetDMTValue(MicrosecondReadout(now));
    }
}
