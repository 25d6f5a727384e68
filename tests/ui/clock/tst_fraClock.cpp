/*
 * Builds a TfraClock by itself and checks its layout, starting texts, readouts, mouse reporting
 * and repainting. Elapsed times are made from a count of nanoseconds, turned into a day value for
 * SSC and a sub-second value for DMT, and written through the panel's setters. The result is then
 * read back from a grabbed picture, segment by segment, rather than from the values just written.
 * Each test makes a frame of its own, so none depends on what another one wrote.
 */
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

#include "support/EventCounter.h"
#include "support/PanelReadout.h"
#include "ui/Tag.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/FramePacer.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Glyphs.h"
#include "ui/controls/QtColor.h"
#include "ui/controls/ReadoutLayout.h"
#include "ui/controls/SegmentProbe.h"
#include "ui/controls/SevenSegmentClock.h"
#include "ui/controls/SevenSegmentInteger.h"

namespace {

// The day value and sub-second value as the engine hands them over, from a reading in
// nanoseconds (the counter runs at 1 GHz).
constexpr std::int64_t kFrequency = 1'000'000'000;

double EngineDayValue(std::int64_t counts) {
    return static_cast<double>(static_cast<long double>(counts) /
                               static_cast<long double>(kFrequency * 86400));
}

// Microseconds within the second plus 1000000, so the value has seven digits and the zeros in
// front of a small number are painted. 123000 counts are 123 µs and give 1000123; for counts from
// 0 up the result stays between 1000000 and 1999999. What is left below a microsecond is cut off.
std::int32_t EngineSubSecond(std::int64_t counts) {
    return static_cast<std::int32_t>(1'000'000 + (counts % kFrequency) / 1000);
}

// Despite the name, the result is in counts, not seconds: Seconds(1, 0, 0) is 3600 times
// kFrequency. Int64 throughout keeps it from overflowing, since one hour already exceeds 32 bits.
constexpr std::int64_t Seconds(std::int64_t h, std::int64_t m, std::int64_t s) {
    return ((h * 60 + m) * 60 + s) * kFrequency;
}

// The readouts lie inside nested panels, so their own position is not where they appear in a
// picture of the frame. SSC at (0, 0) in pnlDigital at (26, 19) in pnlClock at (4, 2) comes out at
// (30, 21).
QPoint OriginIn(const QWidget& frame, const QWidget& control) {
    return control.mapTo(&frame, QPoint(0, 0));
}

// A picture of the widget, saved for looking at; null when it could not be saved.
QImage SaveScreenshot(QWidget& widget, const QString& name) {
    const QImage image = widget.grab().toImage();
    // The directory macro must be a string literal, because it is joined with the slash at compile
    // time.
    return image.save(QStringLiteral(STOPWATCH_SCREENSHOT_DIR "/") + name) ? image : QImage();
}

}  // namespace

class TestFraClock final : public QObject {
    Q_OBJECT

private slots:
    void controlsSitWhereDeclared_data();
    void controlsSitWhereDeclared();
    void controlsStackInDeclaredOrder();
    void labelsStartAsDeclared_data();
    void labelsStartAsDeclared();
    void startsAtZeroWithWatchNumber();
    void showsElapsedTime_data();
    void showsElapsedTime();
    void microsecondsSitRightOfSecondsBottomAligned();
    void mouseDownReachesExactlyTheNineTargets();
    void emptyHandlerKeepsTheCurrentOne();
    void unchangedLabelWritesDoNotRepaint();
    void writesReachTheirOwnControls();
    void screenshots();
};

// The row's tag is the object name the test looks up, so a renamed control needs its tag renamed
// too. An empty parent stands for the frame itself; geometries are relative to the parent.
void TestFraClock::controlsSitWhereDeclared_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("pnlClock") << "" << QRect(4, 2, 279, 60);
    QTest::newRow("lblDay") << "pnlClock" << QRect(26, 4, 120, 19);
    QTest::newRow("SSI") << "pnlClock" << QRect(1, 4, 20, 18);
    QTest::newRow("pnlDigital") << "pnlClock" << QRect(26, 19, 248, 36);
    // DMT starts at x 159 while SSC reaches to 169, so the two overlap by 11 px. This is intended:
    // the overlap covers the first digit of DMT.
    QTest::newRow("DMT") << "pnlDigital" << QRect(159, 17, 90, 20);
    QTest::newRow("SSC") << "pnlDigital" << QRect(0, 0, 170, 36);
    QTest::newRow("btnStart") << "" << QRect(288, 14, 32, 32);
    QTest::newRow("btnStop") << "" << QRect(321, 14, 32, 32);
    QTest::newRow("btnSnap") << "" << QRect(354, 14, 32, 32);
    QTest::newRow("lblLast") << "pnlClock" << QRect(196, 4, 79, 19);
    QTest::newRow("lblDiff") << "pnlDigital" << QRect(170, 0, 79, 19);
    QTest::newRow("lblSeq") << "pnlClock" << QRect(154, 4, 43, 19);
}

void TestFraClock::controlsSitWhereDeclared() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    TfraClock frame;
    QCOMPARE(frame.size(), QSize(390, 64));
    const auto* control = frame.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    // A control with the right rectangle in the wrong parent would appear somewhere else, so the
    // parent is compared as well.
    const QWidget* expectedParent = parent.isEmpty() ? &frame : frame.findChild<QWidget*>(parent);
    QCOMPARE(control->parentWidget(), expectedParent);
}

void TestFraClock::controlsStackInDeclaredOrder() {
    TfraClock frame;
    // Qt keeps sibling widgets in children() from the bottom of the stack to the top, so this list
    // is the painting order. Children that are not widgets have no place in it and are left out.
    auto order = [](const QWidget* parent) {
        QStringList names;
        for (const QObject* child : parent->children()) {
            if (child->isWidgetType()) {
                names << child->objectName();
            }
        }
        return names;
    };
    QCOMPARE(order(&frame), QStringList({"pnlClock", "btnStart", "btnStop", "btnSnap"}));
    QCOMPARE(order(frame.pnlClock()),
             QStringList({"lblDay", "SSI", "pnlDigital", "lblLast", "lblSeq"}));
    // SSC above DMT: its opaque face hides DMT's constant leading 1.
    QCOMPARE(order(frame.pnlDigital()), QStringList({"DMT", "SSC", "lblDiff"}));
}

void TestFraClock::labelsStartAsDeclared_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("alignment");
    // The starting caption is spelled Day, whereas SetDayDigits writes DAY, as later tests expect.
    QTest::newRow("lblDay") << "0000 Day" << ToQColor(clGreen) << int(Qt::AlignLeft);
    QTest::newRow("lblLast") << "00.00.00.000" << ToQColor(clGreen) << int(Qt::AlignRight);
    QTest::newRow("lblDiff") << "+00.00.00.000" << ToQColor(clGreen) << int(Qt::AlignRight);
    QTest::newRow("lblSeq") << "0" << ToQColor(clTeal) << int(Qt::AlignRight);
}

void TestFraClock::labelsStartAsDeclared() {
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(int, alignment);
    TfraClock frame;
    const auto* label = frame.findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->palette().color(QPalette::WindowText), color);
    // The mask drops the vertical flags, so just the horizontal alignment is compared.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    // family() returns the name that was asked for, so this holds even where the font is not
    // installed and Qt draws with another.
    QCOMPARE(label->font().family(), QStringLiteral("Digital Readout Upright"));
    QCOMPARE(label->font().pixelSize(), 16);
    // The label must not paint a background of its own, or it would cover the black of the panel.
    QVERIFY(!label->autoFillBackground());
}

void TestFraClock::startsAtZeroWithWatchNumber() {
    TfraClock frame;
    QCOMPARE(frame.SSC()->SegmentColor(), clGreen);
    QCOMPARE(frame.DMT()->SegmentColor(), clGreen);
    QCOMPARE(frame.SSISegmentColor(), clTeal);
    // Zero microseconds, with the constant 1 in front.
    QCOMPARE(frame.DMT()->Value(), 1'000'000);
    for (const QWidget* button : {frame.btnStart(), frame.btnStop(), frame.btnSnap()}) {
        // Without a number given, the frame belongs to watch 1, and its three buttons carry that
        // number as their tag.
        QCOMPARE(TagOf(button), std::optional<int>(1));
    }

    const QImage face = Grab(frame);
    QCOMPARE(ReadClock(face, *frame.SSC(), OriginIn(frame, *frame.SSC())), "00:00:00");
    // The first cell of DMT lies under SSC in this picture, so whatever is read there is dropped
    // and the six microsecond digits are compared.
    QCOMPARE(ReadInteger(face, *frame.DMT(), OriginIn(frame, *frame.DMT())).mid(1), "000000");
    QCOMPARE(ReadInteger(face, *frame.SSI(), OriginIn(frame, *frame.SSI())), "+1");
    // The panel's black shows between the readouts and the labels.
    QCOMPARE(face.pixelColor(frame.pnlClock()->mapTo(&frame, QPoint(10, 40))), ToQColor(clBlack));
}

void TestFraClock::showsElapsedTime_data() {
    QTest::addColumn<double>("days");
    QTest::addColumn<int>("subSecond");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("micros");

    // Both values of a row come from the same count, so the clock and the microseconds cannot
    // contradict each other.
    auto elapsed = [](const char* name, std::int64_t counts, const char* clock,
                      const char* micros) {
        QTest::newRow(name) << EngineDayValue(counts) << int(EngineSubSecond(counts)) << clock
                            << micros;
    };
    // Hours run on past 24 instead of wrapping into a day.
    elapsed("25 h and 123 us", Seconds(25, 0, 0) + 123'000, "25:00:00", "000123");
    // Seconds must be cut off, not rounded: rounding up would need a third digit for 100 hours.
    elapsed("99:59:59.999", Seconds(99, 59, 59) + 999'000'000, "99:59:59", "999000");
    elapsed("0.9996 s", 999'600'000, "00:00:00", "999600");
    // 1/24 has no exact double, so a careless cut could show 00:59:59 here. The next row guards
    // the other side: one microsecond less must not be lifted to the full hour.
    elapsed("exactly one hour", Seconds(1, 0, 0), "01:00:00", "000000");
    elapsed("a microsecond short of an hour", Seconds(1, 0, 0) - 1000, "00:59:59", "999999");

    // Above 99 days the clock shows the hour of the day: the About box's local time.
    const double afternoon = 46000.0 + (13 * 3600 + 5 * 60 + 9.25) / 86400.0;
    // 46000 days and 13:05:09.25 show the time of day alone; the quarter second arrives separately
    // as 1250000.
    QTest::newRow("date and time") << afternoon << 1'250'000 << "13:05:09"
                                   << "250000";
    // 99 days are 2376 hours, of which the two hour digits show 76. Had the hour of the day been
    // used, it would read 00.
    QTest::newRow("99 days still count hours") << 99.0 << 1'000'000 << "76:00:00"
                                               << "000000";
}

void TestFraClock::showsElapsedTime() {
    QFETCH(double, days);
    QFETCH(int, subSecond);
    QFETCH(QString, clock);
    QFETCH(QString, micros);
    TfraClock frame;
    IWatchPanel& panel = frame;
    panel.SetSSCSegmentColor(clGreen);
    panel.SetDMTSegmentColor(clLime);  // a colour of its own, to see what of DMT shows
    panel.SetSSCTime(days);
    panel.SetDMTValue(subSecond);

    const QImage face = Grab(frame);
    const QPoint dmt = OriginIn(frame, *frame.DMT());
    QCOMPARE(ReadClock(face, *frame.SSC(), OriginIn(frame, *frame.SSC())), clock);
    QCOMPARE(ReadInteger(face, *frame.DMT(), dmt).mid(1), micros);
    // Grabbed alone, DMT shows its leading 1, which proves that the digit is painted and merely
    // covered in the picture of the frame.
    QCOMPARE(ReadInteger(Grab(*frame.DMT()), *frame.DMT()), "1" + micros);
    // Margin 1, spacing 3 and seven cells, the layout of DMT; front() is the cell of the leading
    // 1, moved to its place in the frame.
    const QRect leadingCell = IntegerCells(frame.DMT()->size(), 1, 3, 7).front().translated(dmt);
    // SSC is green and DMT lime, so a pixel of lit or unlit lime in this cell could come only from
    // DMT showing through.
    QVERIFY(!HasPixelOf(face, leadingCell, clLime));
    QVERIFY(!HasPixelOf(face, leadingCell, UnlitColor(clLime)));
}

void TestFraClock::microsecondsSitRightOfSecondsBottomAligned() {
    TfraClock frame;
    // The last of the clock's cells, the units of the seconds. Both readouts share pnlDigital as
    // parent, so adding pos() makes the rectangles comparable.
    const QRect seconds =
        ClockCells(frame.SSC()->size(), 0, 6).back().translated(frame.SSC()->pos());
    const auto dmtCells = IntegerCells(frame.DMT()->size(), 1, 3, 7);
    // Cell 0 is the hidden leading 1, so the first visible microsecond digit is cell 1.
    const QRect firstMicro = dmtCells[1].translated(frame.DMT()->pos());
    // right() is the last column inside the cell, hence the extra 1: a cell ending at 169 and one
    // starting at 173 have 3 free columns between them.
    QCOMPARE(firstMicro.left() - seconds.right() - 1, 3);
    QCOMPARE(firstMicro.bottom(), seconds.bottom());
    QCOMPARE(firstMicro.height() * 2, seconds.height());
}

void TestFraClock::mouseDownReachesExactlyTheNineTargets() {
    TfraClock frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.SetStopSnapEnabled(false);
    QList<QObject*> senders;
    frame.SetPanelMouseDown([&senders](QObject* sender, QMouseEvent* event) {
        // A failure here leaves only the handler, but QtTest still counts the test as failed.
        QVERIFY(event->type() == QEvent::MouseButtonPress);
        senders << sender;
    });

    // The list is emptied before each click, so what it returns belongs to that click alone. The
    // event goes straight to the given widget, even where another covers it: the point (2, 2) of
    // DMT lies under SSC.
    auto pressOn = [&senders](QWidget* target, Qt::MouseButton button) {
        senders.clear();
        QTest::mouseClick(target, button, {}, QPoint(2, 2));
        return senders;
    };
    const QList<QWidget*> targets = {&frame,          frame.pnlClock(), frame.SSI(),
                                     frame.SSC(),     frame.DMT(),      frame.lblDay(),
                                     frame.lblLast(), frame.lblDiff(),  frame.lblSeq()};
    for (QWidget* target : targets) {
        // One entry exactly: a press that also travelled up to the parent would add pnlClock or
        // the frame as a second sender.
        QCOMPARE(pressOn(target, Qt::LeftButton), QList<QObject*>{target});
        QCOMPARE(pressOn(target, Qt::RightButton), QList<QObject*>{target});
    }
    // pnlDigital is no target, and its press must not turn up as one of pnlClock or the frame
    // behind it.
    QCOMPARE(pressOn(frame.pnlDigital(), Qt::LeftButton), QList<QObject*>{});
    QCOMPARE(pressOn(frame.btnStart(), Qt::LeftButton), QList<QObject*>{});
    QCOMPARE(pressOn(frame.btnStop(), Qt::LeftButton), QList<QObject*>{});  // disabled
}

// The first click comes while no handler has been set and must simply do nothing. After the real
// handler, the empty one is ignored, so the second click still counts and the total is 1.
void TestFraClock::emptyHandlerKeepsTheCurrentOne() {
    TfraClock frame;
    int calls = 0;
    frame.SetPanelMouseDown({});
    QTest::mouseClick(frame.lblDay(), Qt::LeftButton);
    frame.SetPanelMouseDown([&calls](QObject*, QMouseEvent*) { ++calls; });
    frame.SetPanelMouseDown({});
    QTest::mouseClick(frame.lblDay(), Qt::LeftButton);
    QCOMPARE(calls, 1);
}

void TestFraClock::unchangedLabelWritesDoNotRepaint() {
    TfraClock frame;
    // Written before the window shows, so that the same write further down changes nothing.
    frame.SetDayDigits("0001");
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Lets the first paints pass before the counters are attached, or they would be counted as
    // repaints.
    QTest::qWait(50);
    EventCounter day(frame.lblDay(), QEvent::Paint);
    EventCounter diff(frame.lblDiff(), QEvent::Paint);

    frame.SetDayDigits("0001");
    // Green is the colour both labels start with, so these two writes change nothing either.
    frame.SetDayFontColor(clGreen);
    frame.SetDiffFontColor(clGreen);
    // A write that must repaint, to a readout no label overlaps: the window paints all that
    // is due in one pass, so once the readout has been painted a label asked for would have
    // been too.
    EventCounter ssi(frame.SSI(), QEvent::Paint);
    frame.SetSSISegmentColor(clAqua);
    QTRY_VERIFY(ssi.count > 0);
    QCOMPARE(day.count, 0);
    QCOMPARE(diff.count, 0);

    // The counterpart: real changes do reach the counters, so the zeros above were not just
    // counters that see nothing.
    frame.SetDayDigits("0002");
    frame.SetDiffFontColor(clLime);
    QTRY_VERIFY(day.count > 0 && diff.count > 0);
    QCOMPARE(frame.lblDay()->text(), QStringLiteral("0002 DAY"));
    QCOMPARE(frame.lblDiff()->palette().color(QPalette::WindowText), ToQColor(clLime));
}

void TestFraClock::writesReachTheirOwnControls() {
    TfraClock frame;
    IWatchPanel& panel = frame;
    // A different colour for each readout, so a setter that wrote to the wrong one would show up.
    panel.SetSSCSegmentColor(clLime);
    panel.SetDMTSegmentColor(clBlack);
    panel.SetSSISegmentColor(clAqua);
    QCOMPARE(frame.SSC()->SegmentColor(), clLime);
    QCOMPARE(frame.DMT()->SegmentColor(), clBlack);
    QCOMPARE(panel.SSISegmentColor(), clAqua);

    panel.SetDayDigits("0012");
    panel.SetSeqCaption("7");
    panel.SetLastCaption("00.00.01.500");
    panel.SetDiffCaption("+00.00.00.750");
    panel.SetDayFontColor(clLime);
    panel.SetDiffFontColor(clAqua);
    QCOMPARE(frame.lblDay()->text(), QStringLiteral("0012 DAY"));
    QCOMPARE(frame.lblSeq()->text(), QStringLiteral("7"));
    QCOMPARE(frame.lblLast()->text(), QStringLiteral("00.00.01.500"));
    QCOMPARE(frame.lblDiff()->text(), QStringLiteral("+00.00.00.750"));
    QCOMPARE(frame.lblDay()->palette().color(QPalette::WindowText), ToQColor(clLime));
    QCOMPARE(frame.lblDiff()->palette().color(QPalette::WindowText), ToQColor(clAqua));
    // lblLast got a caption but no colour, so it must still be green after its neighbours changed.
    QCOMPARE(frame.lblLast()->palette().color(QPalette::WindowText), ToQColor(clGreen));

    const QImage start = StartGlyph().toImage();
    const QImage pause = PauseGlyph().toImage();
    // If the two glyphs were equal, the comparisons below would pass with either of them on the
    // button.
    QVERIFY(start != pause);
    QCOMPARE(frame.btnStart()->Glyph().toImage(), start);
    frame.SetStartGlyph(TStartGlyph::Pause);
    QCOMPARE(frame.btnStart()->Glyph().toImage(), pause);
    frame.SetStartGlyph(TStartGlyph::Start);
    QCOMPARE(frame.btnStart()->Glyph().toImage(), start);

    frame.SetStopSnapEnabled(false);
    // One call switches Stop and Snap together, and Start has to stay usable.
    QVERIFY(!frame.btnStop()->isEnabled() && !frame.btnSnap()->isEnabled());
    QVERIFY(frame.btnStart()->isEnabled());
}

// Each picture is read back, segment by segment in the colours just set.
void TestFraClock::screenshots() {
    // The program registers the embedded readout face at start-up; without it Qt
    // substitutes one, which is fine for the readouts but not for looking at the labels.
    QFontDatabase::addApplicationFont(QStringLiteral(":/SWFONT"));
    TfraClock frame;
    frame.resize(393, 64);
    frame.SetStopSnapEnabled(false);
    // The picture that was saved is the one decoded. The expected text holds the clock, the
    // microseconds without their leading 1, and the watch number with its sign.
    QCOMPARE(PanelReadout(SaveScreenshot(frame, "fraClock_initial.png"), frame, frame),
             QString("00:00:00 000000 +1"));

    // 456789000 ns become the sub-second value 1456789, of which 456789 is read back.
    const std::int64_t counts = Seconds(1, 2, 3) + 456'789'000;
    frame.SetSSCTime(EngineDayValue(counts));
    frame.SetDMTValue(EngineSubSecond(counts));
    frame.SetSSCSegmentColor(clLime);
    frame.SetDMTSegmentColor(clLime);
    frame.SetSSISegmentColor(clAqua);
    frame.SetStartGlyph(TStartGlyph::Pause);
    frame.SetStopSnapEnabled(true);
    frame.SetDayDigits("0000");
    frame.SetSeqCaption("3");
    frame.SetLastCaption("01.01.58.120");
    frame.SetDiffCaption("+01.01.40.006");
    QCOMPARE(PanelReadout(SaveScreenshot(frame, "fraClock_running.png"), frame, frame),
             QString("01:02:03 456789 +1"));

    // Only colours, glyph and buttons change from here, so the stopped picture must show the same
    // time as the running one.
    frame.SetSSCSegmentColor(clGreen);
    frame.SetDMTSegmentColor(clGreen);
    frame.SetSSISegmentColor(clTeal);
    frame.SetStartGlyph(TStartGlyph::Start);
    frame.SetStopSnapEnabled(false);
    QCOMPARE(PanelReadout(SaveScreenshot(frame, "fraClock_stopped.png"), frame, frame),
             QString("01:02:03 456789 +1"));
}

QTEST_MAIN(TestFraClock)
#include "tst_fraClock.moc"
