/*
 * Drives the main window through the fixture's rig and checks panels, menus, timers and engine
 * against each other. Watch time comes from a counter the tests move by hand: a test advances it,
 * refreshes the watch and reads the controls, while the timers tick in real time. Watches are
 * numbered from 1, indicator columns from 0, and timer 9 belongs to the status-bar clock. The
 * window starts out not shown, so tests that depend on visibility, painting or mouse events show
 * it first.
 */
#include <QAction>
#include <QMessageBox>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "engine/tick/TThreadTimers.h"
#include "support/Child.h"
#include "support/EventCounter.h"
#include "support/MainWindowFixture.h"
#include "support/PanelReadout.h"
#include "ui/Tag.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Glyphs.h"
#include "ui/controls/LedMatrix.h"
#include "ui/controls/ReadoutDigits.h"
#include "ui/controls/SevenSegmentClock.h"
#include "ui/controls/SevenSegmentInteger.h"
#include "ui/main/StatusPanelBar.h"

class MainWindowTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void startUpState();
    void windowsNotInTheFirstFrameAreMadeAfterIt();
    void handleTextShowsTheWindowHandle();
    void clockTurnsWithTheMicrosecondDigits_data();
    void clockTurnsWithTheMicrosecondDigits();
    void refreshCommandWithoutADivisorTag();
    void quitQuestion_data();
    void quitQuestion();
    void panelButtonsDriveTheirWatch();
    void ticksArriveWhileAModalDialogIsOpen();
    void ticksWakeOnlyForWhatIsOnScreen();
    void screenshots();
};

void MainWindowTest::startUpState() {
    TfrmMain& w = Window();
    for (int n = 1; n <= kWatchCount; ++n) {
        TfraClock* panel = Panel(n);
        QVERIFY(panel != nullptr);
        // isHidden() tells the panel's own state; isVisible() would be false for each panel here,
        // as the window around them is not shown yet.
        QCOMPARE(!panel->isHidden(), n == 1);
        QCOMPARE(Child<TLedMatrix>(w, "lmClocks")->Active(0, n - 1), n == 1);
        const TWatchState& watch = Rig().app.Engine().Watch(n);
        QVERIFY(!watch.Running);
        QCOMPARE(watch.ElapsedCount, 0);
        QCOMPARE(watch.Panel, static_cast<IWatchPanel*>(panel));
        QVERIFY(!panel->btnStop()->isEnabled());
        QVERIFY(!panel->btnSnap()->isEnabled());
        QCOMPARE(panel->btnStart()->Glyph().toImage(), StartGlyph().toImage());
        QVERIFY(!Rig().app.ttTimers().Enabled(n));
        QCOMPARE(Rig().app.ttTimers().Interval(n), 1);
    }
    // A name that belongs to no watch panel gives a null pointer.
    QVERIFY(w.FindPanel("pnlWatch9") == nullptr);
    QVERIFY(w.FindPanel("GroupBox1") == nullptr);

    // Unlike the watch timers above, which wait for their watch to start, the status-bar clock's
    // timer is enabled from the beginning.
    QVERIFY(Rig().app.ttTimers().Enabled(9));
    QCOMPARE(Rig().app.ttTimers().Interval(9), 1);
    QCOMPARE(Rig().app.ttTimers().ThreadPriority(), TThreadPriority::tpTimeCritical);
    for (const char* item : {"mnu100", "mnuR3", "mnuT6"}) {
        QVERIFY2(w.findChild<QAction*>(item)->isChecked(), item);
    }
    QCOMPARE(Rig().app.Options().RefreshDivisor(), 7);
    QCOMPARE(w.windowOpacity(), 1.0);
    QCOMPARE(Rig().app.Engine().PerfFrequency, Rig().counter.Frequency);
    QCOMPARE(Child<StatusPanelBar>(w, "stbMain")->PanelWidth(0), 220);
    QCOMPARE(Child<StatusPanelBar>(w, "stbMain")->PanelText(1), QString("HWND"));
    QCOMPARE(w.windowTitle(), QString("Stopwatch"));
    QCOMPARE(w.centralWidget()->width(), 408);
}

// The handle is X11's: other platforms have none that a command could reach, and
// status panel 2 says so.
// The viewer and the About box are hidden at start: the main window's first frame does not
// wait for them. They are made once it is on screen, before anyone asks for them.
void MainWindowTest::windowsNotInTheFirstFrameAreMadeAfterIt() {
    // Finds the windows by class name through the meta-object, so the test needs neither of their
    // headers. The result is sorted because topLevelWidgets() promises no order.
    const auto made = [] {
        QStringList windows;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("TfrmSnapshot") || window->inherits("TfrmAbout")) {
                windows << window->metaObject()->className();
            }
        }
        windows.sort();
        return windows;
    };
    QCOMPARE(made(), QStringList());
    EventCounter paints(&Window(), QEvent::Paint);
    // -1 means the signal has not come yet; 0 would mean it came before the window painted at all,
    // which the check after the wait rejects.
    int paintsBefore = -1;
    QStringList madeBefore;
    // The slot just records what it finds at the moment of the signal. A failing QVERIFY in here
    // would return from the lambda and let the test run on.
    connect(&Rig().app, &Application::FirstFrameShown, this, [&] {
        paintsBefore = paints.count;
        madeBefore = made();
    });

    Rig().app.Show();
    QTRY_VERIFY(paintsBefore >= 0);
    QVERIFY(paintsBefore > 0);
    QCOMPARE(madeBefore, QStringList());
    // Compared without a further wait: both windows must exist by the time the wait for the signal
    // returns.
    QCOMPARE(made(), QStringList({"TfrmAbout", "TfrmSnapshot"}));
}

void MainWindowTest::handleTextShowsTheWindowHandle() {
    const QString text = Window().HandleText();
    // The handle stands as a signed decimal and again as eight hex digits. A handle with its top
    // bit set reads as negative, so both sides are compared as 32-bit unsigned values:
    // "-1[HFFFFFFFF]" would give FFFFFFFF twice.
    const auto match = QRegularExpression(R"(^(-?\d+)\[H([0-9A-F]{8})\]$)").match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    const auto handle = static_cast<std::uint32_t>(Window().winId());
    QCOMPARE(static_cast<std::uint32_t>(match.captured(1).toLongLong()), handle);
    QCOMPARE(match.captured(2).toUInt(nullptr, 16), handle);
    // The status text below names the platform, so the test insists on the one it expects.
    QCOMPARE(QGuiApplication::platformName(), QString("offscreen"));
    QCOMPARE(Child<StatusPanelBar>(Window(), "stbMain")->PanelText(2),
             QString("No handle on offscreen"));
}

void MainWindowTest::clockTurnsWithTheMicrosecondDigits_data() {
    QTest::addColumn<qint64>("nanoseconds");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<int>("digits");
    // The expected digits are 1,000,000 plus the microseconds, and the fraction is cut off, not
    // rounded: 999,999,996 ns are 999,999.996 µs and give 1,999,999. Rounding up would show 000000
    // while the clock still read 00:00:00.
    QTest::newRow("0.999999996 s") << qint64(999'999'996) << "00:00:00" << 1'999'999;
    QTest::newRow("1 s") << qint64(1'000'000'000) << "00:00:01" << 1'000'000;
    QTest::newRow("59.999999999 s") << qint64(59'999'999'999) << "00:00:59" << 1'999'999;
    QTest::newRow("1 h less 1 ns") << qint64(3'599'999'999'999) << "00:59:59" << 1'999'999;
    QTest::newRow("100 h less 1 ns") << qint64(359'999'999'999'999) << "99:59:59" << 1'999'999;
}

// On a nanosecond counter the clock readout turns its second with the microsecond
// digits, never while they still read 999999.
void MainWindowTest::clockTurnsWithTheMicrosecondDigits() {
    QFETCH(qint64, nanoseconds);
    QFETCH(QString, clock);
    QFETCH(int, digits);
    FakeCounter& counter = Rig().counter;
    counter.Frequency = 1'000'000'000;
    // The engine keeps its own copy of the frequency, so it has to read the new one before the
    // watch starts. At 1,000,000,000 counts a second, one count is one nanosecond.
    Rig().app.Engine().ReadPerfFrequency();
    Panel(1)->btnStart()->click();
    counter.Now += nanoseconds;
    Rig().app.Engine().RefreshWatch(1, true, 0);

    const TClockReading r = ReadClock(Panel(1)->SSC()->Time());
    QCOMPARE(QString::asprintf("%02lld:%02d:%02d", static_cast<long long>(r.hours), r.minutes,
                               r.seconds),
             clock);
    QCOMPARE(Panel(1)->DMT()->Value(), digits);
}

// The refresh command keeps a divisor the clocks can count with, whatever reaches it: the
// action behind the submenu carries a Tag of 0.
void MainWindowTest::refreshCommandWithoutADivisorTag() {
    TfrmMain& w = Window();
    Panel(1)->btnStart()->click();
    w.findChild<QAction*>("mnuR5")->trigger();
    // The divisor falls back to 1, not to the mnuR5 choice made just before, and the check mark
    // moves to mnuR1 so that menu and option agree.
    w.FindAction("actRefreshFreq")->trigger();
    QCOMPARE(Rig().app.Options().RefreshDivisor(), 1);
    QVERIFY(w.findChild<QAction*>("mnuR1")->isChecked());
}

// Yes is the one answer that quits; No and Cancel must leave everything running. The last two rows
// take the Exit action instead of closing the window.
void MainWindowTest::quitQuestion_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("viaExit");
    QTest::newRow("No") << QMessageBox::No << false;
    QTest::newRow("Cancel") << QMessageBox::Cancel << false;
    QTest::newRow("Yes") << QMessageBox::Yes << false;
    QTest::newRow("Exit, No") << QMessageBox::No << true;
    QTest::newRow("Exit, Yes") << QMessageBox::Yes << true;
}

void MainWindowTest::quitQuestion() {
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, viaExit);
    TfrmMain& w = Window();
    w.show();
    Panel(1)->btnStart()->click();
    Rig().counter.Now += Rig().counter.Frequency;
    Rig().app.Engine().RefreshWatch(1, false, 1);
    // Set before the window is closed, because the question is asked and answered inside the close
    // itself; the checks below follow with no event loop in between.
    Rig().quitAnswer = answer;

    if (viaExit) {
        w.FindAction("actExit")->trigger();
    } else {
        w.close();
    }

    // One question on either route: leaving through the Exit action must not ask again when the
    // window closes.
    QCOMPARE(Rig().quitQuestions, 1);
    const bool quit = answer == QMessageBox::Yes;
    QCOMPARE(w.isVisible(), !quit);
    QCOMPARE(Rig().app.Engine().Watch(1).Running, !quit);
    QCOMPARE(Rig().app.ttTimers().Enabled(1), !quit);
    QCOMPARE(Rig().app.ttTimers().Enabled(9), !quit);
    // Quitting stops the running watch, which adds a stop line and a separator, hence 2; a refused
    // quit leaves the list empty.
    QCOMPARE(Rig().app.Engine().Snapshots(1).size(), quit ? 2U : 0U);  // Stop All's stop line

    // A script's command while the windows close starts nothing; otherwise it runs.
    Rig().app.WMCommandMessage(102);
    // Watch 2 has not been started before, so it runs here exactly when the command got through.
    QCOMPARE(Rig().app.Engine().Watch(2).Running, !quit);
}

void MainWindowTest::panelButtonsDriveTheirWatch() {
    TfrmMain& w = Window();
    w.show();
    TfraClock* panel = Panel(1);
    QTest::mouseClick(panel->btnStart(), Qt::LeftButton);
    QVERIFY(Rig().app.Engine().Watch(1).Running);
    QVERIFY(panel->btnStop()->isEnabled());
    // While the watch runs, the start button carries the pause glyph, since the next click on it
    // pauses the watch.
    QCOMPARE(panel->btnStart()->Glyph().toImage(), PauseGlyph().toImage());

    Rig().counter.Now += 2 * Rig().counter.Frequency;
    QTest::mouseClick(panel->btnSnap(), Qt::LeftButton);
    QTest::mouseClick(panel->btnStop(), Qt::LeftButton);
    QVERIFY(!Rig().app.Engine().Watch(1).Running);
    QCOMPARE(Rig().app.Engine().Snapshots(1).size(), 3U);  // snapshot, stop line, separator
    QVERIFY(!Rig().app.ttTimers().Enabled(1));
}

void MainWindowTest::ticksArriveWhileAModalDialogIsOpen() {
    TfrmMain& w = Window();
    w.show();
    Panel(1)->btnStart()->click();
    const std::int64_t watchTicks = Rig().app.Engine().Watch(1).TickCount;
    const std::int64_t clockTicks = Rig().app.ClockTickCount();

    int ticksSeenInside = 0;
    QMessageBox modal(QMessageBox::Question, "Information",
                      "Are you sure to quit this application?",
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &w);
    // The count is taken inside the dialog's own event loop, before done() ends it, so ticks
    // delivered after the dialog has closed cannot make up for missing ones.
    QTimer::singleShot(300, &modal, [&] {
        ticksSeenInside = static_cast<int>(Rig().app.Engine().Watch(1).TickCount - watchTicks);
        modal.done(QMessageBox::No);
    });
    modal.exec();

    // More than 20 ticks in about 300 ms means one every 15 ms or faster on average, which leaves
    // room for a busy machine.
    QVERIFY2(ticksSeenInside > 20, qPrintable(QString::number(ticksSeenInside)));
    QVERIFY(Rig().app.ClockTickCount() - clockTicks > 20);
}

void MainWindowTest::ticksWakeOnlyForWhatIsOnScreen() {
    TfrmMain& w = Window();
    TThreadTimers& timers = Rig().app.ttTimers();
    // The redraw steps of timers 1 to 9, with watch n at index n - 1 and the status-bar clock
    // last. A step of 0 means nothing is on screen to redraw; otherwise it equals the refresh
    // divisor.
    const auto steps = [&timers] {
        QList<qint64> all;
        for (int n = 1; n <= 9; ++n) {
            all << timers.RedrawStep(n);
        }
        return all;
    };
    QCOMPARE(steps(), QList<qint64>(9, 0));  // not shown yet

    // Qt's pixmap cache wakes the program to trim itself after each fill: it is kept while
    // the window is seen, and emptied when it goes off screen.
    const QString cached = "test-cached";
    const auto inCache = [&cached] {
        QPixmap found;
        return QPixmapCache::find(cached, &found);
    };
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(QPixmapCache::insert(cached, QPixmap(4, 4)));
    // Watch 1 and the status-bar clock are on screen, at the Normal divisor.
    QCOMPARE(steps(), (QList<qint64>{7, 0, 0, 0, 0, 0, 0, 0, 7}));
    // Column 2 is watch 3, so its panel appears and the third step becomes non-zero. No watch is
    // started in this test: the steps follow what is visible, not what runs.
    emit Child<TLedMatrix>(w, "lmClocks")->OnMouseDownIndicator(0, 2);
    w.FindMenuItem("mnuR1")->trigger();  // Fastest
    QCOMPARE(steps(), (QList<qint64>{1, 0, 1, 0, 0, 0, 0, 0, 1}));
    w.FindAction("actViewStatusbar")->trigger();
    QCOMPARE(timers.RedrawStep(9), 0);
    w.FindAction("actViewStatusbar")->trigger();
    QCOMPARE(timers.RedrawStep(9), 1);
    QVERIFY(inCache());

    w.showMinimized();
    // Retried, because the minimized state may reach the window through later events; after hide()
    // below the steps must be 0 at once.
    QTRY_COMPARE(steps(), QList<qint64>(9, 0));
    QVERIFY(!inCache());
    w.showNormal();
    QTRY_COMPARE(steps(), (QList<qint64>{1, 0, 1, 0, 0, 0, 0, 0, 1}));
    // Minimizing emptied the cache, so the entry is put back; without it the check after hide()
    // would pass whatever hide() did.
    QVERIFY(QPixmapCache::insert(cached, QPixmap(4, 4)));
    w.hide();
    QCOMPARE(steps(), QList<qint64>(9, 0));
    QVERIFY(!inCache());
}

// Each picture is read back: watch 1's readouts in the colours of its state.
void MainWindowTest::screenshots() {
    TfrmMain& w = Window();
    w.show();
    const TfraClock& panel = *Panel(1);
    QCOMPARE(PanelReadout(Save("main_startup.png"), w, panel), QString("00:00:00 000000 +1"));
    QCOMPARE(panel.SSC()->SegmentColor(), clGreen);
    QCOMPARE(panel.SSI()->SegmentColor(), clTeal);

    FakeCounter& counter = Rig().counter;
    Panel(1)->btnStart()->click();
    // At 10 MHz, 3723 seconds are 1 h 2 min 3 s, and 4,567,890 counts are 0.456789 s.
    counter.Now += (3723 * counter.Frequency) + 4'567'890;  // 1:02:03.456789
    Rig().app.Engine().RefreshWatch(1, true, 0);
    Panel(1)->btnSnap()->click();
    // Gives the event loop time to handle ticks and repaints before the picture is taken. The
    // counter stands still meanwhile, so the time shown cannot move on.
    QTest::qWait(50);
    QCOMPARE(PanelReadout(Save("main_running.png"), w, panel), QString("01:02:03 456789 +1"));
    QCOMPARE(panel.SSC()->SegmentColor(), clLime);
    QCOMPARE(panel.SSI()->SegmentColor(), clAqua);

    Panel(1)->btnStart()->click();
    QTest::qWait(50);
    QCOMPARE(PanelReadout(Save("main_paused.png"), w, panel), QString("01:02:03 456789 +1"));
    // Two colours tell the three states apart: the clock readout is lime while running or paused
    // and green when stopped, and the watch number is aqua while running and teal otherwise.
    QCOMPARE(panel.SSC()->SegmentColor(), clLime);
    QCOMPARE(panel.SSI()->SegmentColor(), clTeal);

    // This click resumes the paused watch, so the stop comes from the running state; the counter
    // has not moved, and the reading stays the same.
    Panel(1)->btnStart()->click();
    Panel(1)->btnStop()->click();
    QTest::qWait(50);
    QCOMPARE(PanelReadout(Save("main_stopped.png"), w, panel), QString("01:02:03 456789 +1"));
    QCOMPARE(panel.SSC()->SegmentColor(), clGreen);
    QCOMPARE(panel.SSI()->SegmentColor(), clTeal);
}

QTEST_MAIN(MainWindowTest)
#include "tst_frmMain.moc"
