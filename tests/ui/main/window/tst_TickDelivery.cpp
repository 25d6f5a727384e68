/*
 * Checks how ticks posted on a worker thread reach a QObject: the dispatcher sends it an event,
 * and its handler drains the queue in one go. The receiver counts these events and records the
 * drained pairs, so the test can compare number, content and order. The pointer the receiver
 * drains through must be set before the first such event is processed.
 */
#include <QtTest>

#include <thread>
#include <utility>
#include <vector>

#include "ui/main/TickDelivery.h"

namespace {

// Counts the wake-up events the dispatcher posts and drains on each one.
class Receiver final : public QObject {
public:
    // Holds a reference to the caller's pointer, because the dispatcher takes the receiver in its
    // constructor and so can exist only after it.
    explicit Receiver(QtTickDispatcher*& dispatcher) : dispatcher_(dispatcher) {}
    int wakeUps = 0;
    std::vector<std::pair<int, std::uint64_t>> delivered;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QtTickDispatcher::EventType()) {
            return QObject::event(event);
        }
        ++wakeUps;
        dispatcher_->Drain([this](int source, std::uint64_t generation) {
            delivered.emplace_back(source, generation);
        });
        return true;
    }

private:
    QtTickDispatcher*& dispatcher_;
};

}  // namespace

class TickDeliveryTest : public QObject {
    Q_OBJECT

private slots:
    void ticksThatComeTogetherShareOneWakeUpAndKeepTheirOrder() {
        QtTickDispatcher* dispatcher = nullptr;
        Receiver receiver(dispatcher);
        QtTickDispatcher tickDispatcher(&receiver);
        dispatcher = &tickDispatcher;

        std::thread worker([&] {
            for (int i = 0; i < 1000; ++i) {
                tickDispatcher.PostTick(1 + i % 9, static_cast<std::uint64_t>(i));
            }
        });
        // Joined before events are processed, so that the whole batch is queued by then; a drain
        // in between could bring a second wake-up.
        worker.join();
        QCoreApplication::processEvents();

        QCOMPARE(receiver.wakeUps, 1);
        QCOMPARE(receiver.delivered.size(), std::size_t{1000});
        for (int i = 0; i < 1000; ++i) {
            QCOMPARE(receiver.delivered[static_cast<std::size_t>(i)],
                     std::make_pair(1 + i % 9, static_cast<std::uint64_t>(i)));
        }

        tickDispatcher.PostTick(4, 7);  // the queue is empty again: a new wake-up
        QCoreApplication::processEvents();
        QCOMPARE(receiver.wakeUps, 2);
        QCOMPARE(receiver.delivered.back(), std::make_pair(4, std::uint64_t{7}));
    }
};

QTEST_MAIN(TickDeliveryTest)
#include "tst_TickDelivery.moc"
