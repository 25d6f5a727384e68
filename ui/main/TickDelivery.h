#pragma once

#include <QEvent>

#include <cstdint>

#include "engine/tick/ITickDispatcher.h"

class QObject;

// A tick on its way from a worker thread to the GUI thread.
class TickEvent final : public QEvent {
public:
    static QEvent::Type EventType();
    TickEvent(int source, std::uint64_t generation);

    int Source() const { return source_; }
    std::uint64_t Generation() const { return generation_; }

private:
    int source_;
    std::uint64_t generation_;
};

// Posts each tick to the receiver's event queue and returns at once: the worker never
// waits for the GUI thread, and queued ticks are handled in order.
class QtTickDispatcher final : public ITickDispatcher {
public:
    explicit QtTickDispatcher(QObject* receiver);
    void PostTick(int source, std::uint64_t generation) noexcept override;

private:
    QObject* receiver_;
};
