#pragma once

#include <cstdint>
#include <string>

// What the live clocks make of one reading of the local date-time value (days since
// 30 December 1899, the fraction being the time of day).

// Whole seconds since the epoch, truncated; the product is formed in extended
// precision. The About box's date labels are written while it is even.
std::int64_t WholeSeconds(double now);

// One million plus the microseconds of the current second: the About box's DMT value.
// A whole millisecond reads exactly: 250 ms gives 1,250,000.
std::int32_t MicrosecondReadout(double now);

// "YYYY-MM-DD".
std::string IsoDateText(double now);

// Day of the year and days in the year: "60/366".
std::string DayOfYearCaption(double now);

// "HH:MM:SS.ZZZ", 24-hour, the regional time separator between the fields.
std::string TimeOfDayText(double now, const std::string& timeSeparator);
