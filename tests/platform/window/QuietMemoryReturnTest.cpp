#include "platform/window/QuietMemoryReturn.h"

#include <QElapsedTimer>
#include <QtTest>
#include <chrono>

using namespace std::chrono_literals;

class QuietMemoryReturnTest final : public QObject {
    Q_OBJECT

private slots:
    // Work keeps coming for several quiet spans: the memory is returned once, after the
    // last piece, and not again without new work.
    void returnsOnceTheWorkStops() {
        constexpr auto kQuiet = 300ms;
        int returns = 0;
        QElapsedTimer sinceLastWork;
        qint64 quietBeforeReturn = -1;
        QuietMemoryReturn memoryReturn(
            [&] {
                ++returns;
                quietBeforeReturn = sinceLastWork.elapsed();
            },
            kQuiet);
        QElapsedTimer burst;
        burst.start();
        while (burst.elapsed() < 4 * kQuiet.count()) {
            memoryReturn.WorkDone();
            sinceLastWork.start();
            QTest::qWait(10);
            QCOMPARE(returns, 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(returns, 1, 5000);
        // A coarse timer may fire up to 5% early.
        QVERIFY(quietBeforeReturn >= kQuiet.count() * 9 / 10);
        QTest::qWait(3 * kQuiet.count());
        QCOMPARE(returns, 1);

        memoryReturn.WorkDone();
        QTRY_COMPARE_WITH_TIMEOUT(returns, 2, 5000);
    }
};

QTEST_GUILESS_MAIN(QuietMemoryReturnTest)
#include "QuietMemoryReturnTest.moc"
