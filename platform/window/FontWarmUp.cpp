/*
 * Reads fonts on a second thread in two stages. After the first, the worker sets one flag and
 * sleeps until Continue sets the other, with or without a job for the second.
 */
#include "platform/window/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <utility>

TFontWarmUp::TFontWarmUp() : thread_([this] { Run(); }) {}

TFontWarmUp::~TFontWarmUp() {
    Finish();
}

void TFontWarmUp::Run() {
    // The configuration, and the system's fonts from their caches: what Qt's font database
    // lists as it fills.
    FcInit();
    FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    std::function<void()> next;
    {
        std::unique_lock lock(mutex_);
        configured_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return continued_; });
        next = std::move(next_);
    }
    // Called with the mutex released, so Finish can get through Continue to the join while the job
    // runs.
    if (next) {
        next();
    }
}

void TFontWarmUp::WaitForConfiguration() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return configured_; });
}

void TFontWarmUp::Continue(std::function<void()> next) {
    const std::lock_guard lock(mutex_);
    // The first call wins, so the empty job from Finish cannot replace one already given.
    if (continued_) {
        return;
    }
    continued_ = true;
    next_ = std::move(next);
    changed_.notify_all();
}

void TFontWarmUp::Finish() {
    Continue({});
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TFontWarmUp::Abandon() {
    Finish();
    FcFini();
}
