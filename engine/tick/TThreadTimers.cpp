#include "engine/tick/TThreadTimers.h"

#include <utility>

TThreadTimers::TThreadTimers(ITickDispatcher& dispatcher) {
    for (int n = 1; n <= kSourceCount; ++n) {
        sources_[n - 1] = std::make_unique<TTickSource>(n, dispatcher);
    }
}

TTickSource* TThreadTimers::Source(int source) const {
    if (source < 1 || source > kSourceCount) {
        return nullptr;
    }
    return sources_[source - 1].get();
}

bool TThreadTimers::Enabled(int source) const {
    const TTickSource* s = Source(source);
    return s != nullptr && s->Enabled();
}

void TThreadTimers::SetEnabled(int source, bool enabled) {
    if (TTickSource* s = Source(source)) {
        s->SetEnabled(enabled);
    }
}

int TThreadTimers::Interval(int source) const {
    const TTickSource* s = Source(source);
    return s != nullptr ? s->Interval() : 0;
}

void TThreadTimers::SetInterval(int source, int ms) {
    if (TTickSource* s = Source(source)) {
        s->SetInterval(ms);
    }
}

TThreadPriority TThreadTimers::ThreadPriority(int source) const {
    const TTickSource* s = Source(source);
    return s != nullptr ? s->ThreadPriority() : TThreadPriority::tpNormal;
}

bool TThreadTimers::SetThreadPriority(int source, TThreadPriority priority) {
    TTickSource* s = Source(source);
    return s != nullptr && s->SetThreadPriority(priority);
}

void TThreadTimers::SetOnTimer(int source, std::function<void()> handler) {
    if (TTickSource* s = Source(source)) {
        s->SetOnTimer(std::move(handler));
    }
}

void TThreadTimers::Deliver(int source, std::uint64_t generation) const {
    if (const TTickSource* s = Source(source)) {
        s->Deliver(generation);
    }
}
