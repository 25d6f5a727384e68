#include <QtTest>
#include <chrono>
#include <cmath>
#include <limits>

#include "support/EventCounter.h"
#include "support/PaintedRegions.h"
#include "ui/controls/FramePacer.h"
#include "ui/controls/QtColor.h"
#include "ui/controls/ReadoutDigits.h"
#include "ui/controls/ReadoutLayout.h"
#include "ui/controls/SegmentProbe.h"
#include "ui/controls/SevenSegmentClock.h"
#include "ui/controls/SevenSegmentInteger.h"

using namespace std::chrono_literals;

namespace {

// The panel's clock: 170 × 36, margin 0, segment size 2, spacing 6.
void MakePanelClock(TSevenSegmentClock& clock) {
    clock.resize(170, 36);
    clock.SetSegmentSize(2);
    clock.SetDigitSpacing(6);
}

// The panel's clock and a seven-digit readout beside it, each a window of its own.
struct TwoReadouts {
    TSevenSegmentClock clock;
    TSevenSegmentInteger micros;

    TwoReadouts() {
        MakePanelClock(clock);
        micros.resize(90, 20);
        micros.SetDigitCount(7);
        micros.SetDigitSpacing(3);
        micros.SetSegmentMargin(1);
        clock.show();
        micros.show();
    }
    bool Exposed() {
        return QTest::qWaitForWindowExposed(&clock) && QTest::qWaitForWindowExposed(&micros);
    }
};

// A readout of its own, written after the writes under test to learn that their frame is
// over: the pacer repaints every readout waiting at a frame together, so once the mark has been
// painted, any paint those writes asked for has been delivered as well.
struct FrameMark {
    TSevenSegmentInteger readout;
    EventCounter paints{&readout, QEvent::Paint};

    FrameMark() {
        readout.resize(30, 20);
        readout.SetDigitCount(2);
        readout.show();
    }
    bool Exposed() { return QTest::qWaitForWindowExposed(&readout); }
    // Writes a new value and waits for its paint.
    bool Painted() {
        const int before = paints.count;
        readout.SetValue(readout.Value() + 1);
        return QTest::qWaitFor([&] { return paints.count > before; });
    }
};

QList<int> Lefts(const auto& cells) {
    QList<int> lefts;
    for (const QRect& cell : cells) {
        lefts << cell.left();
    }
    return lefts;
}

}  // namespace

class TestReadouts final : public QObject {
    Q_OBJECT

private slots:
    void clockCellsFillThePanelClock();
    void integerCells_data();
    void integerCells();
    void clockReadingOfOddDayValues_data();
    void clockReadingOfOddDayValues();
    void integerReadout_data();
    void integerReadout();
    void segmentColours_data();
    void segmentColours();
    void unchangedWritesDoNotRepaint();
    void aWriteRepaintsTheCellsItChangesAlone_data();
    void aWriteRepaintsTheCellsItChangesAlone();
    void manyWritesInOneFramePaintOnceWithTheLastValue();
    void steadyWritesRepaintAtMostOncePerFrame();
    void aTickPassRepaintsInTheNextTurn();
};

void TestReadouts::clockCellsFillThePanelClock() {
    const auto cells = ClockCells(QSize(170, 36), 0, 6);
    QCOMPARE(Lefts(cells), QList<int>({0, 26, 52, 62, 88, 114, 124, 150}));
    for (int i = 0; i < kClockCellCount; ++i) {
        const QRect& cell = cells[static_cast<std::size_t>(i)];
        QCOMPARE(cell.size(), IsClockColon(i) ? QSize(4, 36) : QSize(20, 36));
    }
}

void TestReadouts::integerCells_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QSize>("cell");
    QTest::newRow("DMT") << QSize(90, 20) << 1 << 3 << 7 << QList<int>({1, 14, 27, 40, 53, 66, 79})
                         << QSize(10, 18);
    QTest::newRow("SSI with sign")
        << QSize(20, 18) << 0 << 0 << 2 << QList<int>({0, 10}) << QSize(10, 18);
    QTest::newRow("About box week")
        << QSize(22, 18) << 0 << 2 << 2 << QList<int>({0, 12}) << QSize(10, 18);
    QTest::newRow("centred when not filling")
        << QSize(25, 18) << 0 << 0 << 2 << QList<int>({0, 12}) << QSize(12, 18);
}

void TestReadouts::integerCells() {
    QFETCH(QSize, size);
    QFETCH(int, margin);
    QFETCH(int, spacing);
    QFETCH(int, count);
    QFETCH(QList<int>, lefts);
    QFETCH(QSize, cell);
    const auto cells = IntegerCells(size, margin, spacing, count);
    QCOMPARE(Lefts(cells), lefts);
    for (const QRect& each : cells) {
        QCOMPARE(each.size(), cell);
        QCOMPARE(each.top(), margin);
    }
}

void TestReadouts::clockReadingOfOddDayValues_data() {
    QTest::addColumn<double>("days");
    QTest::addColumn<qint64>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::newRow("negative") << -0.5 << qint64(0) << 0 << 0;
    QTest::newRow("not a number") << std::nan("") << qint64(0) << 0 << 0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << qint64(0) << 0 << 0;
    QTest::newRow("beyond any counter") << 1e300 << qint64(0) << 0 << 0;
    // A date-time value holds the time of day to about half a microsecond and is read
    // to the microsecond, as the About box's microsecond digits read it.
    QTest::newRow("a millisecond before midnight")
        << 101.0 - 1e-3 / 86400.0 << qint64(23) << 59 << 59;
    QTest::newRow("a fifth of a microsecond before midnight")
        << 101.0 - 0.2e-6 / 86400.0 << qint64(0) << 0 << 0;
    // The microsecond digits still read 999999 there, so the clock must not turn yet.
    QTest::newRow("0.9999996 s") << 0.9999996 / 86400.0 << qint64(0) << 0 << 0;
    QTest::newRow("59.9999997 s") << 59.9999997 / 86400.0 << qint64(0) << 0 << 59;
    QTest::newRow("exactly one hour") << 3600.0 / 86400.0 << qint64(1) << 0 << 0;
    QTest::newRow("just above 99 days") << 99.5 << qint64(12) << 0 << 0;
}

void TestReadouts::clockReadingOfOddDayValues() {
    QFETCH(double, days);
    QFETCH(qint64, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QCOMPARE(ReadClock(days), (TClockReading{hours, minutes, seconds}));
}

void TestReadouts::integerReadout_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("sign");
    QTest::addColumn<QString>("shown");
    QTest::newRow("leading cells blank") << 42 << 4 << true << "+  42";
    QTest::newRow("zero is one digit") << 0 << 3 << false << "  0";
    QTest::newRow("negative") << -7 << 3 << true << "-  7";
    QTest::newRow("too long keeps the lowest digits") << 12345 << 3 << false << "345";
    QTest::newRow("lowest value") << std::numeric_limits<std::int32_t>::min() << 10 << true
                                  << "-2147483648";
}

void TestReadouts::integerReadout() {
    QFETCH(int, value);
    QFETCH(int, digits);
    QFETCH(bool, sign);
    QFETCH(QString, shown);
    TSevenSegmentInteger readout;
    readout.resize(12 * (digits + 1), 18);
    readout.SetDigitCount(digits);
    readout.SetShowSign(sign);
    readout.SetDigitSpacing(2);
    readout.SetValue(value);
    QCOMPARE(ReadInteger(Grab(readout), readout), shown);
}

// Lit and unlit colours at pixels of a clock showing 00:00:00: the hours-tens cell
// is x 0..19 with 4-px segments, so (10, 1) is on segment a (lit in "0") and (10, 17)
// on segment g (unlit); (0, 0) is a corner no segment covers.
void TestReadouts::segmentColours_data() {
    QTest::addColumn<QColor>("lit");
    QTest::addColumn<QColor>("unlit");
    QTest::newRow("green") << QColor(0, 128, 0) << QColor(0, 42, 0);
    QTest::newRow("lime") << QColor(0, 255, 0) << QColor(0, 85, 0);
    QTest::newRow("teal") << QColor(0, 128, 128) << QColor(0, 42, 42);
    QTest::newRow("aqua") << QColor(0, 255, 255) << QColor(0, 85, 85);
}

void TestReadouts::segmentColours() {
    QFETCH(QColor, lit);
    QFETCH(QColor, unlit);
    TSevenSegmentClock clock;
    MakePanelClock(clock);
    clock.SetSegmentColor(TColor{static_cast<std::uint8_t>(lit.red()),
                                 static_cast<std::uint8_t>(lit.green()),
                                 static_cast<std::uint8_t>(lit.blue())});
    const QImage face = Grab(clock);
    QCOMPARE(face.pixelColor(10, 1), lit);
    QCOMPARE(face.pixelColor(10, 17), unlit);
    QCOMPARE(face.pixelColor(0, 0), QColor(0, 0, 0));
    QCOMPARE(face.pixelColor(53, 8), lit);  // upper dot of the first colon
    QCOMPARE(ReadClock(face, clock), QStringLiteral("00:00:00"));
}

void TestReadouts::unchangedWritesDoNotRepaint() {
    TFramePacer::Shared().SetInterval(10ms);
    TSevenSegmentClock clock;
    MakePanelClock(clock);
    clock.SetTime(0.5);
    clock.show();
    FrameMark mark;
    QVERIFY(QTest::qWaitForWindowExposed(&clock) && mark.Exposed());
    QTest::qWait(50);
    EventCounter counter(&clock, QEvent::Paint);

    for (int i = 0; i < 100; ++i) {
        clock.SetTime(0.5);
        clock.SetSegmentColor(clGreen);
    }
    QVERIFY(mark.Painted());
    QCOMPARE(counter.count, 0);

    clock.SetTime(0.25);
    QTRY_COMPARE(counter.count, 1);
}

// A running watch writes its readouts every frame, and most of their cells stay as they
// were: only the changed ones are repainted, and what the readout shows is whole all the same.
void TestReadouts::aWriteRepaintsTheCellsItChangesAlone_data() {
    QTest::addColumn<bool>("clock");
    QTest::addColumn<double>("from");  // seconds on the clock, the value on the signed readout
    QTest::addColumn<double>("to");
    QTest::addColumn<QList<int>>("cells");  // the changed ones; the sign is cell 0
    QTest::addColumn<QString>("shown");
    QTest::newRow("last digit") << false << 1'000'000.0 << 1'000'001.0 << QList<int>{7}
                                << "+1000001";
    QTest::newRow("carry") << false << 1'000'099.0 << 1'000'100.0 << QList<int>{5, 6, 7}
                           << "+1000100";
    QTest::newRow("sign alone") << false << 5.0 << -5.0 << QList<int>{0} << "-      5";
    QTest::newRow("a blank cell lit")
        << false << 99.0 << 100.0 << QList<int>{5, 6, 7} << "+    100";
    QTest::newRow("within a second") << true << 1.2 << 1.7 << QList<int>{} << "00:00:01";
    QTest::newRow("a second") << true << 1.0 << 2.0 << QList<int>{7} << "00:00:02";
    QTest::newRow("a minute") << true << 59.0 << 60.0 << QList<int>{4, 6, 7} << "00:01:00";
    QTest::newRow("ten hours") << true << 35'999.0 << 36'000.0 << QList<int>{0, 1, 3, 4, 6, 7}
                               << "10:00:00";
}

void TestReadouts::aWriteRepaintsTheCellsItChangesAlone() {
    QFETCH(bool, clock);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QList<int>, cells);
    QFETCH(QString, shown);
    TFramePacer::Shared().SetInterval(10ms);
    TSevenSegmentClock time;
    MakePanelClock(time);
    TSevenSegmentInteger value;
    value.resize(100, 20);
    value.SetDigitCount(7);
    value.SetShowSign(true);
    TSegmentReadout& readout = clock ? static_cast<TSegmentReadout&>(time) : value;
    const auto write = [&](double v) {
        clock ? time.SetTime(v / 86400.0) : value.SetValue(static_cast<std::int32_t>(v));
    };
    write(from);
    readout.show();
    FrameMark mark;
    QVERIFY(QTest::qWaitForWindowExposed(&readout) && mark.Exposed());
    QVERIFY(mark.Painted());
    PaintedRegions painted(&readout);

    write(to);
    QVERIFY(mark.Painted());

    QRect changed;
    for (const int cell : cells) {
        changed |= clock ? ClockCells(time.size(), 0, 6)[static_cast<std::size_t>(cell)]
                         : IntegerCells(value.size(), 0, 0, 8)[static_cast<std::size_t>(cell)];
    }
    QCOMPARE(painted.regions, changed.isNull() ? QList<QRegion>{} : QList<QRegion>{changed});
    const QImage screen = OnScreen(readout);
    QCOMPARE(clock ? ReadClock(screen, time) : ReadInteger(screen, value), shown);
    QCOMPARE(screen, Grab(readout));
}

void TestReadouts::manyWritesInOneFramePaintOnceWithTheLastValue() {
    TFramePacer::Shared().SetInterval(30ms);
    TwoReadouts readouts;
    auto& [clock, micros] = readouts;
    FrameMark mark;
    QVERIFY(readouts.Exposed() && mark.Exposed());
    QTest::qWait(100);
    EventCounter clockPaints(&clock, QEvent::Paint);
    EventCounter microsPaints(&micros, QEvent::Paint);

    for (int i = 1; i <= 1000; ++i) {
        clock.SetTime(i / 86400.0);
        micros.SetValue(1'000'000 + i);
    }
    QTRY_COMPARE(clockPaints.count, 1);
    QTRY_COMPARE(microsPaints.count, 1);
    // Whatever the burst left waiting for a later frame would be painted with the mark.
    QVERIFY(mark.Painted());
    QCOMPARE(clockPaints.count, 1);
    QCOMPARE(microsPaints.count, 1);
    QCOMPARE(ReadClock(Grab(clock), clock), QStringLiteral("00:16:40"));
    QCOMPARE(ReadInteger(Grab(micros), micros), QStringLiteral("1001000"));
}

void TestReadouts::steadyWritesRepaintAtMostOncePerFrame() {
    constexpr auto kFrame = 20ms;
    constexpr auto kRun = 300ms;
    TFramePacer::Shared().SetInterval(kFrame);
    TSevenSegmentInteger readout;
    readout.resize(90, 20);
    readout.SetDigitCount(7);
    readout.show();
    QVERIFY(QTest::qWaitForWindowExposed(&readout));
    QTest::qWait(100);
    EventCounter counter(&readout, QEvent::Paint);

    QElapsedTimer clock;
    clock.start();
    int writes = 0;
    auto elapsed = [&clock] { return std::chrono::milliseconds(clock.elapsed()); };
    while (elapsed() < kRun) {
        // Several writes to each turn of the event loop, as a fast source makes them: how
        // many turns a loaded machine manages does not change how many writes one paint
        // must cover.
        for (int i = 0; i < 20; ++i) {
            readout.SetValue(++writes);
        }
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const auto frames = static_cast<int>(elapsed() / kFrame);
    QVERIFY2(counter.count <= frames + 1,
             qPrintable(QStringLiteral("%1 paints in %2 frames").arg(counter.count).arg(frames)));
    QVERIFY(counter.count >= 2);
    QVERIFY(writes > 10 * counter.count);
}

// Writes paced a frame apart already (a tick's) repaint in the very next turn of the event
// loop, with no timer: a timer costs another turn, and on Windows a posted message or a
// timer thread of its own. A write still waiting for the frame timer goes along.
void TestReadouts::aTickPassRepaintsInTheNextTurn() {
    TFramePacer::Shared().SetInterval(1s);
    TwoReadouts readouts;
    auto& [clock, micros] = readouts;
    QVERIFY(readouts.Exposed());
    EventCounter microsPaints(&micros, QEvent::Paint);
    micros.SetValue(1'000'005);
    QTRY_VERIFY(microsPaints.count > 0);
    micros.SetValue(1'000'006);  // within the frame of that paint: it waits for the timer
    EventCounter clockPaints(&clock, QEvent::Paint);
    microsPaints.count = 0;

    {
        const TFramePacer::TPacedWrites tick;
        for (int i = 1; i <= 10; ++i) {
            clock.SetTime(i / 86400.0);
        }
    }
    QCoreApplication::sendPostedEvents();
    QCOMPARE(clockPaints.count, 1);
    QCOMPARE(microsPaints.count, 1);
    QCOMPARE(ReadClock(Grab(clock), clock), QStringLiteral("00:00:10"));
    QCOMPARE(ReadInteger(Grab(micros), micros), QStringLiteral("1000006"));
}

QTEST_MAIN(TestReadouts)
#include "tst_readouts.moc"
