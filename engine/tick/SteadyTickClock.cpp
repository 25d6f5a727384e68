/*
 * Hands every caller one shared, stateless clock, built thread-safely on the first call.
 */
#include "engine/tick/ITickClock.h"

namespace {

class TSteadyTickClock final : public ITickClock {
public:
    Clock::time_point Now() const override { return Clock::now(); }
};

}  // namespace

const ITickClock& SteadyTickClock() {
    static const TSteadyTickClock clock;
    return clock;
}
