/*
 * Puts off a memory return until work pauses. The first WorkDone() starts the timer, later ones
 * only set moreWork_, and TimeUp() then either runs another span or returns the memory.
 */
#include "platform/window/QuietMemoryReturn.h"

#include <QTimer>
#include <utility>

namespace {

class QtQuietTimer final : public QuietMemoryReturn::Timer {
public:
    explicit QtQuietTimer(std::chrono::milliseconds quiet) {
        timer_.setSingleShot(true);
        timer_.setInterval(quiet);
        QObject::connect(&timer_, &QTimer::timeout, [this] { timeUp_(); });
    }

    void Start(std::function<void()> timeUp) override {
        timeUp_ = std::move(timeUp);
        timer_.start();
    }
    bool Running() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> timeUp_;
};

}  // namespace

QuietMemoryReturn::QuietMemoryReturn(ReturnMemory returnMemory, std::chrono::milliseconds quiet)
    : QuietMemoryReturn(std::move(returnMemory), std::make_unique<QtQuietTimer>(quiet)) {}

QuietMemoryReturn::QuietMemoryReturn(ReturnMemory returnMemory, std::unique_ptr<Timer> timer)
    : returnMemory_(std::move(returnMemory)), timer_(std::move(timer)) {}

QuietMemoryReturn::~QuietMemoryReturn() = default;

void QuietMemoryReturn::WorkDone() {
    if (timer_->Running()) {
        moreWork_ = true;
    } else {
        timer_->Start([this] { TimeUp(); });
    }
}

void QuietMemoryReturn::TimeUp() {
    // With a span of 100 ms and work at 0 and 30, the timer ends at 100, runs again and memory is
    // returned at 200: the wait after the last piece is one to two spans.
    if (moreWork_) {
        moreWork_ = false;
        timer_->Start([this] { TimeUp(); });
        return;
    }
    returnMemory_();
}
