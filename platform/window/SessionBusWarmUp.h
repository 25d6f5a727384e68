#pragma once

#include <thread>

// Connects to the session bus on a thread of its own while the main thread makes the main
// window. The menu bar asks the bus for a global menu as it is made, and the scripting
// service is published on it; the first to ask would wait for the connection, some
// milliseconds of round trips to the bus. Qt keeps one connection for all threads.
class TSessionBusWarmUp final {
public:
    // Made once the application exists, after anything that may end the program; it goes
    // (and waits for the thread) before the application does.
    TSessionBusWarmUp();
    ~TSessionBusWarmUp();
    TSessionBusWarmUp(const TSessionBusWarmUp&) = delete;
    TSessionBusWarmUp& operator=(const TSessionBusWarmUp&) = delete;

private:
    std::thread thread_;
};
