#pragma once

// The local date and time as a date-time value: days since 30 December 1899 00:00,
// the fraction being the time of day. An interface so that tests can set the time.
class ILocalClock {
public:
    virtual ~ILocalClock() = default;
    virtual double Now() = 0;
};

// The system's local time, to the millisecond (as the desktop clock gives it).
class SystemLocalClock final : public ILocalClock {
public:
    double Now() override;
};

// Builds a date-time value from calendar fields; milliseconds are whole.
double EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec);
