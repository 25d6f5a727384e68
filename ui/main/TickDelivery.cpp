#include "ui/main/TickDelivery.h"

#include <QCoreApplication>

QEvent::Type QtTickDispatcher::EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QtTickDispatcher::QtTickDispatcher(QObject* receiver) : receiver_(receiver) {}

void QtTickDispatcher::PostTick(int source, std::uint64_t generation) noexcept {
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        first = queued_.empty();
        queued_.push_back({source, generation});
    }
    if (first) {
        // postEvent is thread-safe and takes ownership of the event.
        QCoreApplication::postEvent(receiver_, new QEvent(EventType()));
    }
}

void QtTickDispatcher::Drain(
    const std::function<void(int source, std::uint64_t generation)>& deliver) {
    // A batch of its own, so a handler that spins an event loop cannot disturb it.
    std::vector<Tick> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queued_);
    }
    for (const Tick& tick : batch) {
        deliver(tick.source, tick.generation);
    }
}
