#include "platform/window/QuietMemoryReturn.h"

#include <utility>

QuietMemoryReturn::QuietMemoryReturn(ReturnMemory returnMemory, std::chrono::milliseconds quiet)
    : returnMemory_(std::move(returnMemory)) {
    timer_.setSingleShot(true);
    timer_.setInterval(quiet);
    QObject::connect(&timer_, &QTimer::timeout, [this] { TimeUp(); });
}

void QuietMemoryReturn::WorkDone() {
    if (timer_.isActive()) {
        moreWork_ = true;
    } else {
        timer_.start();
    }
}

void QuietMemoryReturn::TimeUp() {
    if (moreWork_) {
        moreWork_ = false;
        timer_.start();
        return;
    }
    returnMemory_();
}
