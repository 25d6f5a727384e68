#pragma once

#include <cstdint>

// Carries a tick from a worker thread to the GUI thread, which then calls
// TThreadTimers::Deliver(source, generation). Called on the workers: it must queue
// the tick and return at once, never wait for the GUI thread.
class ITickDispatcher {
public:
    virtual ~ITickDispatcher() = default;
    virtual void PostTick(int source, std::uint64_t generation) noexcept = 0;
};
