#include "ui/main/TickDelivery.h"

#include <QCoreApplication>

QEvent::Type TickEvent::EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

TickEvent::TickEvent(int source, std::uint64_t generation)
    : QEvent(EventType()), source_(source), generation_(generation) {}

QtTickDispatcher::QtTickDispatcher(QObject* receiver) : receiver_(receiver) {}

void QtTickDispatcher::PostTick(int source, std::uint64_t generation) noexcept {
    // postEvent is thread-safe and takes ownership of the event.
    QCoreApplication::postEvent(receiver_, new TickEvent(source, generation));
}
