#pragma once

#include <QtGlobal>
#include <chrono>
#include <functional>
#include <memory>

// Hands freed memory back once work from outside has stopped for a moment. A burst of
// scripted commands is queued before it is handled; afterwards the queue is freed, but
// the C library keeps its pages. At rest this costs nothing: its one timer runs only
// while work comes in.
class QuietMemoryReturn final {
public:
    using ReturnMemory = std::function<void()>;

    // The one-shot timer that measures the quiet span; tests pass one that they fire.
    class Timer {
    public:
        virtual ~Timer() = default;
        // Calls `timeUp` once the quiet span has passed from now.
        virtual void Start(std::function<void()> timeUp) = 0;
        virtual bool Running() const = 0;
    };

    // With a QTimer of `quiet`.
    QuietMemoryReturn(ReturnMemory returnMemory, std::chrono::milliseconds quiet);
    QuietMemoryReturn(ReturnMemory returnMemory, std::unique_ptr<Timer> timer);
    ~QuietMemoryReturn();
    Q_DISABLE_COPY_MOVE(QuietMemoryReturn)

    // A piece of work from outside has been handled: memory is returned once the quiet
    // span has passed without another.
    void WorkDone();

private:
    void TimeUp();

    ReturnMemory returnMemory_;
    std::unique_ptr<Timer> timer_;
    // Work came while the timer ran: restarting the timer for each piece of a burst would
    // cost more than the pieces themselves.
    bool moreWork_ = false;
};
