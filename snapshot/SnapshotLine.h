#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/RegionalSettings.h"

// The text of a snapshot list. Counts are performance-counter counts; frequency is
// counts per second and must be positive.

// Follows every stop line.
inline constexpr std::string_view kSeparatorLine = "==========";

// Hours (modulo 24), minutes and seconds joined by `separator`, then "." and the
// milliseconds: "01:02:03.457". Rounded to the nearest millisecond, halves up.
std::string ElapsedTimeText(std::int64_t count, std::int64_t frequency, std::string_view separator);

// count ÷ frequency in seconds, worked out in extended precision, then rounded to a double.
double ElapsedSeconds(std::int64_t count, std::int64_t frequency);

// ElapsedSeconds as "%14.6f" with the regional decimal separator, then "s".
std::string ElapsedSecondsText(std::int64_t count, std::int64_t frequency,
                               std::string_view decimalSeparator);

// "+hh.mm.ss.uuuuuu": hours (modulo 24) down to microseconds, every part truncated.
std::string DifferenceText(std::int64_t difference, std::int64_t frequency);

// One whole line: the number (or the stop prefix), the elapsed time, seconds,
// difference and raw counts.
std::string SnapshotLine(std::int32_t number, bool IsStop, std::int64_t elapsed,
                         std::int64_t difference, std::int64_t frequency,
                         const RegionalSeparators& separators);
