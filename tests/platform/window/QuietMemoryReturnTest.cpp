#include "platform/window/QuietMemoryReturn.h"

#include <QElapsedTimer>
#include <QtTest>
#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// A timer that the test fires: a quiet span passes when the test says so.
class HandTimer final : public QuietMemoryReturn::Timer {
public:
    void Start(std::function<void()> timeUp) override {
        timeUp_ = std::move(timeUp);
        running_ = true;
    }
    bool Running() const override { return running_; }
    // The span runs out; false when the timer was not running.
    bool Fire() {
        if (!running_) {
            return false;
        }
        running_ = false;
        timeUp_();
        return true;
    }

private:
    std::function<void()> timeUp_;
    bool running_ = false;
};

}  // namespace

class QuietMemoryReturnTest final : public QObject {
    Q_OBJECT

private slots:
    // Work keeps coming for several quiet spans: the memory is returned once, a whole
    // quiet span after the last piece, and not again without new work.
    void returnsOnceTheWorkStops() {
        int returns = 0;
        auto owned = std::make_unique<HandTimer>();
        HandTimer& timer = *owned;
        QuietMemoryReturn memoryReturn([&] { ++returns; }, std::move(owned));
        QVERIFY(!timer.Running());  // at rest: no timer

        memoryReturn.WorkDone();
        for (int span = 0; span < 4; ++span) {
            memoryReturn.WorkDone();
            memoryReturn.WorkDone();
            QVERIFY(timer.Fire());
            QCOMPARE(returns, 0);
        }
        // The last piece came within the span that just ended: one more span of quiet.
        QVERIFY(timer.Fire());
        QCOMPARE(returns, 1);
        QVERIFY(!timer.Running());

        memoryReturn.WorkDone();
        QVERIFY(timer.Fire());
        QCOMPARE(returns, 2);
        QVERIFY(!timer.Running());
    }

    // The program's own timer waits the quiet span it was given.
    void theQtTimerWaitsTheQuietSpan() {
        constexpr auto kQuiet = 300ms;
        int returns = 0;
        QElapsedTimer sinceWork;
        qint64 quietBeforeReturn = -1;
        QuietMemoryReturn memoryReturn(
            [&] {
                ++returns;
                quietBeforeReturn = sinceWork.elapsed();
            },
            kQuiet);
        memoryReturn.WorkDone();
        sinceWork.start();
        QTRY_COMPARE_WITH_TIMEOUT(returns, 1, 10000);
        // A coarse timer may fire up to 5% early.
        QVERIFY2(quietBeforeReturn >= kQuiet.count() * 9 / 10,
                 qPrintable(QString("returned after %1 ms").arg(quietBeforeReturn)));
    }
};

QTEST_GUILESS_MAIN(QuietMemoryReturnTest)
#include "QuietMemoryReturnTest.moc"
