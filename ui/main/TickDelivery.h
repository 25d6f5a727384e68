#pragma once

#include <QEvent>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/tick/ITickDispatcher.h"

class QObject;

// Hands ticks from the pacing thread to the GUI thread. The pacing thread queues the
// hand-overs due in a frame and returns at once; only one that finds the queue empty posts
// an event, so a frame's hand-overs cost the GUI thread one wake-up. The GUI thread then
// delivers every queued hand-over, in the order they came: none is merged or dropped.
class QtTickDispatcher final : public ITickDispatcher {
public:
    // The event posted to the receiver when ticks are waiting.
    static QEvent::Type EventType();

    explicit QtTickDispatcher(QObject* receiver);
    void PostTick(int source, std::uint64_t generation) noexcept override;

    // On the GUI thread: delivers the ticks queued so far.
    void Drain(const std::function<void(int source, std::uint64_t generation)>& deliver);

private:
    struct Tick {
        int source;
        std::uint64_t generation;
    };

    QObject* receiver_;
    std::mutex mutex_;
    std::vector<Tick> queued_;
};
