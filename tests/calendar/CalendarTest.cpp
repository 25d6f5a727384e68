#include "calendar/Calendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace {

struct WorkedDate {
    double value;
    std::uint16_t sundayWeekday;
    std::uint16_t isoWeekday;
    std::string_view name;
    std::uint16_t dayOfYear;
    std::uint16_t daysInYear;
    std::uint16_t weekYear;
    std::uint16_t week;
};

constexpr WorkedDate kWorkedDates[] = {
    {39448, 3, 2, "Tue", 1, 366, 2008, 1},     // Tue 1 Jan 2008
    {39507, 6, 5, "Fri", 60, 366, 2008, 9},    // Fri 29 Feb 2008
    {39810, 1, 7, "Sun", 363, 366, 2008, 52},  // Sun 28 Dec 2008
    {39811, 2, 1, "Mon", 364, 366, 2009, 1},   // Mon 29 Dec 2008
    {39813, 4, 3, "Wed", 366, 366, 2009, 1},   // Wed 31 Dec 2008
    {38352, 6, 5, "Fri", 366, 366, 2004, 53},  // Fri 31 Dec 2004
    {38353, 7, 6, "Sat", 1, 365, 2004, 53},    // Sat 1 Jan 2005, week of the year before
    {38355, 2, 1, "Mon", 3, 365, 2005, 1},     // Mon 3 Jan 2005
    {40178, 5, 4, "Thu", 365, 365, 2009, 53},  // Thu 31 Dec 2009
    {40179, 6, 5, "Fri", 1, 365, 2009, 53},    // Fri 1 Jan 2010, week of the year before
    {40182, 2, 1, "Mon", 4, 365, 2010, 1},     // Mon 4 Jan 2010
    {41274, 2, 1, "Mon", 366, 366, 2013, 1},   // Mon 31 Dec 2012, week of the year after
};

TEST(Calendar, WorkedDatesAtAnyTimeOfDay) {
    for (const WorkedDate& row : kWorkedDates) {
        for (const double timeOfDay : {0.0, 0.5, 0.9999, 0.99999999}) {
            const double d = row.value + timeOfDay;
            SCOPED_TRACE(testing::Message() << "d = " << d);
            EXPECT_EQ(SundayWeekday(d), row.sundayWeekday);
            EXPECT_EQ(IsoWeekday(d), row.isoWeekday);
            EXPECT_EQ(WeekdayName(d), row.name);
            EXPECT_EQ(DayOfYear(d), row.dayOfYear);
            EXPECT_EQ(DaysInYearOf(d), row.daysInYear);
            std::uint16_t year = 0;
            std::uint16_t week = 0;
            std::uint16_t weekday = 0;
            DecodeIsoWeek(d, year, week, weekday);
            EXPECT_EQ(year, row.weekYear);
            EXPECT_EQ(week, row.week);
            EXPECT_EQ(weekday, row.isoWeekday);
            EXPECT_EQ(IsoWeekNumber(d), row.week);
        }
    }
}

TEST(Calendar, DecodesDateAndFirstDayOfYear) {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    DecodeDate(39507.5, year, month, day);  // 29 Feb 2008, 12:00
    EXPECT_EQ(year, 2008);
    EXPECT_EQ(month, 2);
    EXPECT_EQ(day, 29);
    EXPECT_EQ(YearOfDate(39507.5), 2008);
    EXPECT_EQ(FirstDayOfYear(39507.5), 39448.0);
    DecodeDate(0.0, year, month, day);
    EXPECT_EQ(year, 1899);
    EXPECT_EQ(month, 12);
    EXPECT_EQ(day, 30);
}

TEST(Calendar, YearLengthFollowsTheCenturyRule) {
    EXPECT_EQ(YearLength(1900), 365);
    EXPECT_EQ(YearLength(2000), 366);
    EXPECT_EQ(YearLength(2023), 365);
    EXPECT_EQ(YearLength(2024), 366);
    EXPECT_EQ(YearLength(2100), 365);
}

// A year has a week 53 when 1 January is a Thursday, or a Wednesday in a leap year;
// 28 December always lies in the year's last week.
TEST(Calendar, Week53OnlyInLongYears) {
    constexpr double k28Dec1999 = 36522;
    double d = k28Dec1999;
    for (std::uint16_t year = 1999; year <= 2030; ++year) {
        ASSERT_EQ(DayOfYear(d), YearLength(year) - 3) << year;
        const bool longYear =
            year == 2004 || year == 2009 || year == 2015 || year == 2020 || year == 2026;
        EXPECT_EQ(IsoWeekNumber(d), longYear ? 53 : 52) << year;
        d += YearLength(static_cast<std::uint16_t>(year + 1));
    }
}

// Every day from day 0 to 2200 against the C library's own calendar (gmtime, and
// strftime's %G/%V for the ISO week date). Windows' C library has neither gmtime_r nor
// %G/%V, and its gmtime stops at 1970.
#ifndef _WIN32
TEST(Calendar, AgreesWithTheCLibraryOnEveryDay) {
    constexpr std::int64_t kUnixEpochDay = 25569;
    constexpr std::int64_t kLastDay = 109'574;  // 31 Dec 2199
    for (std::int64_t day = 0; day <= kLastDay; ++day) {
        const std::time_t seconds = static_cast<std::time_t>((day - kUnixEpochDay) * 86'400);
        std::tm tm{};
        ASSERT_NE(gmtime_r(&seconds, &tm), nullptr);
        char iso[16];
        ASSERT_GT(std::strftime(iso, sizeof iso, "%G %V %u", &tm), 0u);
        const double d = static_cast<double>(day) + 0.75;

        std::uint16_t year = 0;
        std::uint16_t month = 0;
        std::uint16_t dom = 0;
        DecodeDate(d, year, month, dom);
        std::uint16_t weekYear = 0;
        std::uint16_t week = 0;
        std::uint16_t weekday = 0;
        DecodeIsoWeek(d, weekYear, week, weekday);
        char ours[24];
        std::snprintf(ours, sizeof ours, "%04u %02u %u", unsigned{weekYear}, unsigned{week},
                      unsigned{weekday});

        ASSERT_EQ(year, tm.tm_year + 1900) << day;
        ASSERT_EQ(month, tm.tm_mon + 1) << day;
        ASSERT_EQ(dom, tm.tm_mday) << day;
        ASSERT_EQ(DayOfYear(d), tm.tm_yday + 1) << day;
        ASSERT_EQ(SundayWeekday(d), tm.tm_wday + 1) << day;
        ASSERT_STREQ(ours, iso) << day;
        if (month == 12 && dom == 31) {
            ASSERT_EQ(DaysInYearOf(d), DayOfYear(d)) << day;
        }
    }
}
#endif

}  // namespace
