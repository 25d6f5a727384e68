#include "ui/about/CalendarClockTexts.h"

#include <cmath>
#include <cstdio>

#include "calendar/Calendar.h"

namespace {

constexpr long double kSecondsPerDay = 86'400.0L;
constexpr long double kMillisecondsPerDay = 86'400'000.0L;
constexpr long double kMicrosecondsPerDay = 86'400'000'000.0L;
constexpr std::int64_t kWholeMillisecondsPerDay = 86'400'000;

}  // namespace

std::int64_t WholeSeconds(double now) {
    return static_cast<std::int64_t>(std::trunc(static_cast<long double>(now) * kSecondsPerDay));
}

std::int32_t MicrosecondReadout(double now) {
    // Rounded to the microsecond, not truncated: a date-time value holds the time of day
    // only to about half a microsecond, so a whole millisecond may sit a hair below itself.
    const auto microseconds = std::llround(static_cast<long double>(now) * kMicrosecondsPerDay);
    return static_cast<std::int32_t>(1'000'000 + microseconds % 1'000'000);
}

std::string IsoDateText(double now) {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    DecodeDate(now, year, month, day);
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned{year}, unsigned{month},
                  unsigned{day});
    return text;
}

std::string DayOfYearCaption(double now) {
    return std::to_string(DayOfYear(now)) + '/' + std::to_string(DaysInYearOf(now));
}

std::string TimeOfDayText(double now, const std::string& timeSeparator) {
    // Rounded, not truncated: the reading is a whole millisecond that the floating-point
    // value may hold a hair below.
    const auto total = static_cast<std::int64_t>(
        std::llround(static_cast<long double>(now) * kMillisecondsPerDay));
    const std::int64_t ms = total % kWholeMillisecondsPerDay;
    char fields[4][8];
    std::snprintf(fields[0], sizeof fields[0], "%02d", static_cast<int>(ms / 3'600'000));
    std::snprintf(fields[1], sizeof fields[1], "%02d", static_cast<int>(ms / 60'000 % 60));
    std::snprintf(fields[2], sizeof fields[2], "%02d", static_cast<int>(ms / 1'000 % 60));
    std::snprintf(fields[3], sizeof fields[3], "%03d", static_cast<int>(ms % 1'000));
    return std::string(fields[0]) + timeSeparator + fields[1] + timeSeparator + fields[2] + '.' +
           fields[3];
}
