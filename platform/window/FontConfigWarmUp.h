#pragma once

#include <thread>

// Reads the system's font configuration and font lists on a thread of its own while Qt
// starts. The first font the windows ask for needs them, and reading them takes several
// milliseconds that would otherwise delay the first frame; the font library keeps what
// one thread read for all. Made first thing in main; done at the latest when it goes.
class TFontConfigWarmUp final {
public:
    TFontConfigWarmUp();
    ~TFontConfigWarmUp();
    TFontConfigWarmUp(const TFontConfigWarmUp&) = delete;
    TFontConfigWarmUp& operator=(const TFontConfigWarmUp&) = delete;

    // Waits until the reading is done, so that nobody reads the same a second time.
    void Wait();

private:
    std::thread thread_;
};
