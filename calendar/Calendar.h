#pragma once

#include <cstdint>
#include <string_view>

// Calendar arithmetic on date-time values: days since 30 December 1899 00:00, the
// fraction being the time of day. Proleptic Gregorian calendar. Pure, constant time and
// free of allocation, since the About box asks several hundred times a second.

std::uint16_t YearOfDate(double d);
std::uint16_t YearLength(std::uint16_t year);
std::uint16_t DaysInYearOf(double d);
double FirstDayOfYear(double d);        // 1 January 00:00 of d's year
std::uint16_t DayOfYear(double d);      // 1..366
std::uint16_t SundayWeekday(double d);  // 1 = Sunday .. 7 = Saturday
std::uint16_t IsoWeekday(double d);     // 1 = Monday .. 7 = Sunday

// ISO 8601 week date: week-numbering year, week 1..53 and ISO weekday.
void DecodeIsoWeek(double d, std::uint16_t& Year, std::uint16_t& Week, std::uint16_t& Weekday);
std::uint16_t IsoWeekNumber(double d);

void DecodeDate(double d, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day);

// "Sun".."Sat", fixed English whatever the user's language.
std::string_view WeekdayName(double d);
