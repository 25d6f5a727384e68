#pragma once

// What the About box asks of the window whose clock tick drives its calendar clock.
class IAboutClockHost {
public:
    virtual ~IAboutClockHost() = default;

    // A tick of no time: fills the date labels now without counting a millisecond.
    virtual void TickAboutClockOnce() = 0;
    // The time readouts follow the clock again.
    virtual void RunAboutClock() = 0;
    // Freezes running time readouts, or lets frozen ones run.
    virtual void ToggleAboutClock() = 0;
};
