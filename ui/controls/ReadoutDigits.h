#pragma once

#include <array>
#include <cstdint>
#include <vector>

// What the readouts show, as plain numbers: a digit 0..9 per cell, or kBlankCell.
inline constexpr int kBlankCell = -1;

struct TClockReading {
    std::int64_t hours = 0;
    int minutes = 0;
    int seconds = 0;
    friend constexpr bool operator==(const TClockReading&, const TClockReading&) = default;
};

// The whole hours, minutes and seconds of a time in days. Up to 99 days the hours
// include the days (25 h reads 25); above, they are the hour of the day.
TClockReading ReadClock(double days);

// The six digits of the clock: hours tens and units, minutes, seconds. The readout has
// two hour digits, so from 100 hours on it shows the last two.
std::array<int, 6> ClockDigits(const TClockReading& reading);

// The digits of |value| filling cellCount cells from the right; leading cells blank.
// A value with more digits than cells shows its lowest digits.
std::vector<int> IntegerDigits(std::int64_t value, int cellCount);
