/*
 * Checks when and how the local time reaches the status panel of the main window and the clock in
 * the About box. The widget tests set a fake time, call the tick handler by hand through
 * AboutFixture and then read the widgets back. Two rhythms are kept apart: the time readouts
 * change when the tick count passes a multiple of the refresh divisor, the date labels on ticks in
 * even seconds. A long hint takes precedence over the time in the status panel. Each fixture is
 * built anew, so tick counts start at 0.
 */
#include <QLabel>
#include <QtTest>

#include "ui/about/CalendarClockTexts.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/ReadoutDigits.h"
#include "ui/controls/SevenSegmentClock.h"
#include "ui/controls/SevenSegmentInteger.h"
#include "ui/main/StatusPanelBar.h"

#include "AboutFixture.h"
#include "support/Child.h"

namespace {

// The text is rebuilt from the time value that SSC holds, through ReadClock, so it does not depend
// on what has been painted.
QString ClockText(const TfraClock& clock) {
    const TClockReading r = ReadClock(clock.SSC()->Time());
    return QString::asprintf("%02lld:%02d:%02d", static_cast<long long>(r.hours), r.minutes,
                             r.seconds);
}

// None of these values can come from a date: 77 is beyond the last ISO week, 53. A marker that
// survives a tick therefore shows that its label was not written.
void MarkDateLabels(TfraClock& clock) {
    for (QLabel* label : {clock.lblDay(), clock.lblLast(), clock.lblSeq()}) {
        label->setText(QStringLiteral("marker"));
    }
    clock.SSI()->SetValue(77);
}

// True only while all four markers stand, so false means that at least one was overwritten, not
// that every one was.
bool DateLabelsMarked(const TfraClock& clock) {
    return clock.lblDay()->text() == QStringLiteral("marker") &&
           clock.lblLast()->text() == QStringLiteral("marker") &&
           clock.lblSeq()->text() == QStringLiteral("marker") && clock.SSI()->Value() == 77;
}

QString StatusClock(const AboutFixture& f) {
    return Child<StatusPanelBar>(f.frmMain, "stbMain")->PanelText(0);
}

}  // namespace

class LiveClockTest final : public QObject {
    Q_OBJECT

private slots:
    // The seconds of all rows are even (8, 58, 0, 0, 0), because in an odd second the date labels
    // would keep their start texts.
    void calendarClockShowsTheLocalDate_data() {
        QTest::addColumn<double>("now");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("dayOfYear");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<int>("week");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("dmt");

        // Day 60 is 31 days of January plus 29 of February; 250 ms read 1'000'000 + 250 * 1000 =
        // 1'250'000.
        QTest::newRow("leap day") << LeapDayAt(14, 5, 8, 250) << "DATE 2008-02-29"
                                  << "60/366"
                                  << "Fri" << 9 << "14:05:08" << 1'250'000;
        // This Wednesday shares its week with Thursday 1 January 2009, and an ISO week belongs to
        // the year of its Thursday, so it is week 1 and not 53.
        QTest::newRow("last day of a leap year")
            << EncodeDateTime(2008, 12, 31, 23, 59, 58, 500) << "DATE 2008-12-31"
            << "366/366"
            << "Wed" << 1 << "23:59:58" << 1'500'000;
        QTest::newRow("week 1 begins in December")
            << EncodeDateTime(2008, 12, 29, 8, 0, 0, 2) << "DATE 2008-12-29"
            << "364/366"
            << "Mon" << 1 << "08:00:00" << 1'002'000;
        QTest::newRow("midnight takes the new date at once")
            << EncodeDateTime(2009, 1, 1, 0, 0, 0, 0) << "DATE 2009-01-01"
            << "1/365"
            << "Thu" << 1 << "00:00:00" << 1'000'000;
        // 2009 began on a Thursday, which gives it 53 ISO weeks.
        QTest::newRow("week 53") << EncodeDateTime(2009, 12, 31, 12, 0, 0, 10) << "DATE 2009-12-31"
                                 << "365/365"
                                 << "Thu" << 53 << "12:00:00" << 1'010'000;
    }

    void calendarClockShowsTheLocalDate() {
        QFETCH(double, now);
        QFETCH(QString, day);
        QFETCH(QString, dayOfYear);
        QFETCH(QString, weekday);
        QFETCH(int, week);
        QFETCH(QString, time);
        QFETCH(int, dmt);
        AboutFixture f(now);
        // Showing the box starts its clock; the time readouts then need a divisor tick to take the
        // new time.
        f.frmAbout.show();
        f.TickToDivisor(now);

        const TfraClock& clock = *f.frmAbout.fraClock();
        QCOMPARE(clock.lblDay()->text(), day);
        QCOMPARE(clock.lblLast()->text(), dayOfYear);
        QCOMPARE(clock.lblSeq()->text(), weekday);
        QCOMPARE(clock.SSI()->Value(), week);
        QCOMPARE(ClockText(clock), time);
        QCOMPARE(clock.DMT()->Value(), dmt);
    }

    // The local time carries whole milliseconds: the microsecond digits read them
    // exactly, and the clock readout shows the second they belong to, at every
    // millisecond of a minute.
    void microsecondDigitsFollowTheMilliseconds() {
        QCOMPARE(MicrosecondReadout(LeapDayAt(14, 5, 8, 250)), 1'250'000);
        for (int second = 0; second < 60; ++second) {
            for (int ms = 0; ms < 1000; ++ms) {
                const double now = EncodeDateTime(2026, 12, 17, 23, 59, second, ms);
                const TClockReading reading = ReadClock(now);
                if (MicrosecondReadout(now) != 1'000'000 + ms * 1000 ||
                    reading != TClockReading{23, 59, second}) {
                    // QFAIL leaves the slot at the first mismatch, so the message names one
                    // instant and both of its readings instead of up to 60,000 lines.
                    QFAIL(qPrintable(QString("23:59:%1.%2 reads %3:%4:%5 and %6")
                                         .arg(second)
                                         .arg(ms, 3, 10, QLatin1Char('0'))
                                         .arg(reading.hours)
                                         .arg(reading.minutes)
                                         .arg(reading.seconds)
                                         .arg(MicrosecondReadout(now))));
                }
            }
        }
    }

    // Created in an odd second: the labels keep the panel's start texts and the week
    // readout its 0 until the next even second; after that only even seconds write them.
    void dateLabelsAreWrittenInEvenSecondsOnly() {
        AboutFixture f(LeapDayAt(14, 5, 9, 100));
        TfraClock& clock = *f.frmAbout.fraClock();
        QCOMPARE(clock.lblDay()->text(), QStringLiteral("0000 Day"));
        QCOMPARE(clock.lblLast()->text(), QStringLiteral("00.00.00.000"));
        QCOMPARE(clock.lblSeq()->text(), QStringLiteral("0"));
        QCOMPARE(clock.SSI()->Value(), 0);

        f.frmAbout.show();
        // Second 9 is still odd: the divisor tick moves the time readout but leaves the labels
        // alone.
        f.TickToDivisor(LeapDayAt(14, 5, 9, 900));
        QCOMPARE(clock.lblDay()->text(), QStringLiteral("0000 Day"));
        QCOMPARE(ClockText(clock), QStringLiteral("14:05:09"));

        // The call above stopped on a divisor tick, so this single tick is not one; the labels
        // need only the even second 10.
        f.Tick(LeapDayAt(14, 5, 10, 1));
        QCOMPARE(clock.lblDay()->text(), QStringLiteral("DATE 2008-02-29"));
        QCOMPARE(clock.SSI()->Value(), 9);

        MarkDateLabels(clock);
        f.TickToDivisor(LeapDayAt(14, 5, 11, 500));
        QVERIFY(DateLabelsMarked(clock));
        f.Tick(LeapDayAt(14, 5, 12, 1));
        QCOMPARE(clock.lblSeq()->text(), QStringLiteral("Fri"));
    }

    // Slowest refresh: status clock and time readouts change on every 31st tick only, the
    // date labels on every tick of an even second; each tick reads the clock once.
    void divisorTicksPaceTheTimeButNotTheDate() {
        AboutFixture f(LeapDayAt(14, 5, 8, 0));
        // The divisor is changed before the first tick, so the loop's tick numbers equal the
        // handler's own count.
        f.frmMain.FindMenuItem(QStringLiteral("mnuR5"))->trigger();
        QCOMPARE(f.app.Options().RefreshDivisor(), 31);
        f.frmAbout.show();
        QCOMPARE(f.app.ClockTickCount(), 0);
        TfraClock& clock = *f.frmAbout.fraClock();
        const QString status = StatusClock(f);
        // Taken after the box is shown, so the difference at the end holds only the readings of
        // the 31 ticks.
        const int readings = f.clock.Readings;

        for (int tick = 1; tick <= 30; ++tick) {
            // Marked again before each tick, so every one of the 30 ticks has to write a date
            // label itself.
            MarkDateLabels(clock);
            f.Tick(LeapDayAt(14, 5, 8, 200 + tick));
            QVERIFY(!DateLabelsMarked(clock));
            QCOMPARE(StatusClock(f), status);
            QCOMPARE(clock.DMT()->Value(), 1'000'000);
        }
        f.Tick(LeapDayAt(14, 5, 8, 231));
        QCOMPARE(StatusClock(f), QStringLiteral("Time: 14:05:08.231"));
        QVERIFY(std::abs(clock.DMT()->Value() - 1'231'000) <= 1);
        QCOMPARE(f.clock.Readings - readings, 31);
    }

    void longHintKeepsTheStatusPanel_data() {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("timeShown");

        // The long part is what follows the first bar, or the whole text if there is none. If it
        // is empty or holds only blanks and control characters, the time is shown; in "a||" the
        // long part is "|", which counts as text.
        QTest::newRow("no hint") << "" << true;
        QTest::newRow("blanks") << "   " << true;
        QTest::newRow("short part only") << "Start|" << true;
        QTest::newRow("blank long part") << "Start| \t\r\n" << true;
        QTest::newRow("control characters") << QStringLiteral("\x01\x7f") << true;
        QTest::newRow("two parts") << "Start|Start watch 1" << false;
        QTest::newRow("plain hint") << "Show/Hide Stopwatch" << false;
        QTest::newRow("long part only") << "| x" << false;
        QTest::newRow("second bar belongs to the long part") << "a||" << false;
    }

    void longHintKeepsTheStatusPanel() {
        QFETCH(QString, hint);
        QFETCH(bool, timeShown);
        AboutFixture f(LeapDayAt(14, 5, 9, 123));
        f.frmMain.DisplayHint(hint);
        // Read before the ticks, so the comparison shows that a divisor tick left the panel as
        // DisplayHint wrote it.
        const QString shownHint = StatusClock(f);

        f.TickToDivisor(LeapDayAt(14, 5, 9, 123));
        QCOMPARE(StatusClock(f), timeShown ? QStringLiteral("Time: 14:05:09.123") : shownHint);
    }

    // The time comes back on the first divisor tick after the hint is cleared, in the
    // user's time separator; the clock runs before any About box exists.
    void statusClockReturnsAfterTheHint() {
        RegionalSeparators finnish;
        finnish.TimeSeparator = ".";
        AboutFixture f(LeapDayAt(9, 5, 9, 7), finnish);
        TfrmMain& frmMain = f.frmMain;
        frmMain.DisplayHint(QStringLiteral("Snap|Take a snapshot of watch 1"));
        QCOMPARE(f.app.ClockTickCount(), 0);
        // Tick 7 is a divisor tick at the default setting, yet the hint stays.
        for (int tick = 1; tick <= 7; ++tick) {
            f.app.ttTimersTimer9(1);
        }
        QCOMPARE(StatusClock(f), QStringLiteral("Take a snapshot of watch 1"));

        frmMain.DisplayHint(QString());
        // Clearing the hint empties the panel, and ticks 8 to 13 leave it empty; tick 14, the next
        // multiple of 7, writes the time.
        for (int tick = 8; tick <= 13; ++tick) {
            f.app.ttTimersTimer9(1);
        }
        QCOMPARE(StatusClock(f), QString());
        f.app.ttTimersTimer9(1);
        QCOMPARE(StatusClock(f), QStringLiteral("Time: 09.05.09.007"));

        // A hand-over brings many milliseconds at once: the clock is redrawn when they
        // pass a divisor tick (14 + 6 = 20 does not pass 21; 20 + 16 passes 28 and 35).
        f.clock.Value = LeapDayAt(9, 5, 9, 29);
        // The clock already reads 29 ms here, so the old 007 shows that nothing was redrawn.
        f.app.ttTimersTimer9(6);
        QCOMPARE(StatusClock(f), QStringLiteral("Time: 09.05.09.007"));
        f.app.ttTimersTimer9(16);
        // The count grows by the milliseconds handed over, not by one per call: 14 + 6 + 16 = 36.
        // As 36 is no multiple of 7, looking only at the final count would miss the redraw.
        QCOMPARE(f.app.ClockTickCount(), 36);
        QCOMPARE(StatusClock(f), QStringLiteral("Time: 09.05.09.029"));
    }
};

// The tests create widgets, so the macro's main has to set up a QApplication before the slots run.
QTEST_MAIN(LiveClockTest)
#include "LiveClockTest.moc"
