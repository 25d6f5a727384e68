#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

// Hands freed memory back once work from outside has stopped for a moment. A burst of
// scripted commands is queued before it is handled; afterwards the queue is freed, but
// the C library keeps its pages. At rest this costs nothing: its one timer runs only
// while work comes in.
class QuietMemoryReturn final {
public:
    using ReturnMemory = std::function<void()>;

    QuietMemoryReturn(ReturnMemory returnMemory, std::chrono::milliseconds quiet);
    Q_DISABLE_COPY_MOVE(QuietMemoryReturn)

    // A piece of work from outside has been handled: memory is returned once `quiet` has
    // passed without another.
    void WorkDone();

private:
    void TimeUp();

    ReturnMemory returnMemory_;
    QTimer timer_;
    // Work came while the timer ran: restarting the timer for each piece of a burst would
    // cost more than the pieces themselves.
    bool moreWork_ = false;
};
