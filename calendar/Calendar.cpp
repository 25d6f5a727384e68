#include "calendar/Calendar.h"

#include <array>

namespace {

// Day 0 (30 December 1899) counted from 1 March of year 0, the start of the 400-year
// cycle that makes the civil conversion branch-free.
constexpr std::int64_t kDayZeroFromMarch0 = 693'899;
// Day 0 counted so that 1 January of year 1, a Monday, is day 1 of the weekday count.
constexpr std::int64_t kDayZeroFromYear1 = 693'594;

struct CivilDate {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// Truncation, so that the time of day never moves a date to the next day.
std::int64_t WholeDays(double d) {
    return static_cast<std::int64_t>(d);
}

CivilDate CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + kDayZeroFromMarch0;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const auto doe = static_cast<unsigned>(z - era * 146'097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, doy - (153 * mp + 2) / 5 + 1};
}

bool IsLeapYear(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int64_t FirstDayOfYearNumber(std::int64_t year) {
    const std::int64_t before = year - 1;
    return before * 365 + before / 4 - before / 100 + before / 400 + 1 - kDayZeroFromYear1;
}

}  // namespace

std::uint16_t YearOfDate(double d) {
    return static_cast<std::uint16_t>(CivilFromDays(WholeDays(d)).year);
}

std::uint16_t YearLength(std::uint16_t year) {
    return IsLeapYear(year) ? 366 : 365;
}

std::uint16_t DaysInYearOf(double d) {
    return YearLength(YearOfDate(d));
}

double FirstDayOfYear(double d) {
    return static_cast<double>(FirstDayOfYearNumber(YearOfDate(d)));
}

std::uint16_t DayOfYear(double d) {
    return static_cast<std::uint16_t>(WholeDays(d - FirstDayOfYear(d)) + 1);
}

std::uint16_t SundayWeekday(double d) {
    return static_cast<std::uint16_t>((WholeDays(d) + kDayZeroFromYear1) % 7 + 1);
}

std::uint16_t IsoWeekday(double d) {
    return static_cast<std::uint16_t>((WholeDays(d) + kDayZeroFromYear1 - 1) % 7 + 1);
}

void DecodeIsoWeek(double d, std::uint16_t& Year, std::uint16_t& Week, std::uint16_t& Weekday) {
    const std::uint16_t year = YearOfDate(d);
    Weekday = IsoWeekday(d);
    const double january1 = FirstDayOfYear(d);
    const std::uint16_t j = IsoWeekday(january1);
    // Day number counted from the Monday that starts week 1 (Friday..Sunday: the next
    // Monday; Monday..Thursday: the Monday on or before 1 January).
    auto n = static_cast<std::int32_t>(d - january1 + 1.0);
    n = j >= 5 ? n - (8 - j) : n + (j - 1);
    if (n <= 0) {
        // Last week of the previous year. Its 31 December has n >= 362, so this nests once.
        std::uint16_t scratch = 0;
        DecodeIsoWeek(january1 - 1.0, Year, Week, scratch);
        return;
    }
    Year = year;
    Week = static_cast<std::uint16_t>((n + 6) / 7);
    if (Week > 52) {
        const int december31 = IsLeapYear(year) ? j % 7 + 1 : j;
        if (december31 <= 3) {
            Year = static_cast<std::uint16_t>(year + 1);
            Week = 1;
        }
    }
}

std::uint16_t IsoWeekNumber(double d) {
    std::uint16_t year = 0;
    std::uint16_t week = 0;
    std::uint16_t weekday = 0;
    DecodeIsoWeek(d, year, week, weekday);
    return week;
}

void DecodeDate(double d, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) {
    const CivilDate date = CivilFromDays(WholeDays(d));
    year = static_cast<std::uint16_t>(date.year);
    month = static_cast<std::uint16_t>(date.month);
    day = static_cast<std::uint16_t>(date.day);
}

std::string_view WeekdayName(double d) {
    static constexpr std::array<std::string_view, 7> kNames = {"Sun", "Mon", "Tue", "Wed",
                                                               "Thu", "Fri", "Sat"};
    return kNames[SundayWeekday(d) - 1u];
}
