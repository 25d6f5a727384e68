#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Reads the fonts on a thread of its own while the main thread starts Qt and makes the main
// window. The first text the window measures needs the system's font configuration and Qt's
// font database, which take several milliseconds to read; the font library and Qt's database
// keep what one thread read for all. Made first thing in main; done at the latest when it goes.
class TFontWarmUp final {
public:
    // Starts reading the font configuration and the system's font lists.
    TFontWarmUp();
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

    // Until the font configuration is read, before the main thread's first font.
    void WaitForConfiguration();

    // Gives the thread what to read next, once the application exists, while the main thread
    // goes on; the thread ends after it.
    void Continue(std::function<void()> next);

    // Until the thread has ended, without reading more if it was not told to: before the
    // application goes, whose fonts it may read.
    void Finish();

    // Ends the thread and gives back what the font library read, for a program that ends
    // before Qt has taken the fonts over (Qt gives them back as it goes): the library keeps
    // part of it where nothing points to it until then.
    void Abandon();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    bool configured_ = false;
    bool continued_ = false;
    std::function<void()> next_;
    std::thread thread_;  // last: it starts once the rest is made
};
