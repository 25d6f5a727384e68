/*
 * Pins snapshot lines and the short elapsed-time text character by character, padding included.
 * Each row of one table supplies tick counts, a counter frequency and separators, and a single
 * test formats the row both ways. The rows gather the edges: day wrap, rounding, widened fields,
 * regional separators and a very fast counter.
 */
#include "snapshot/SnapshotLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace {

// One tick is 100 ns, so a count can carry a seventh decimal that the microsecond fields must
// round or drop.
constexpr std::int64_t kTenMHz = 10'000'000;
constexpr std::int64_t kOneGHz = 1'000'000'000;

struct LineCase {
    std::string_view what;
    std::int32_t number;
    bool stop;
    std::int64_t elapsed;
    // Ticks, printed as given rather than subtracted from elapsed: 19'997'000 at 10 MHz shows as
    // 00.00.01.999700.
    std::int64_t difference;
    std::int64_t frequency;
    RegionalSeparators separators;
    std::string_view line;
    std::string_view last;  // lblLast: the elapsed time with points
};

// The time separator comes first, then the decimal one. Both constants stand above the table
// because it copies them during initialisation.
const RegionalSeparators kEnglish{":", "."};
const RegionalSeparators kPointAndComma{".", ","};

const LineCase kLineCases[] = {
    {"25 hours wrap the clock, not the seconds", 7, false, 90'000 * kTenMHz, 0, kTenMHz, kEnglish,
     "       7 = 01:00:00.000[  90000.000000s]<+00.00.00.000000>(    900000000000/10000000)",
     "01.00.00.000"},
    {"from 10,000,000 s the seconds field widens", 2, false, 10'000'000 * kTenMHz,
     10'000'000 * kTenMHz - 1, kTenMHz, kEnglish,
     "       2 = 17:46:40.000[10000000.000000s]<+17.46.39.999999>( 100000000000000/10000000)",
     "17.46.40.000"},
    {"the difference truncates to whole microseconds", 2, false, 30'000'000, 19'997'000, kTenMHz,
     kEnglish,
     "       2 = 00:00:03.000[      3.000000s]<+00.00.01.999700>(        30000000/10000000)",
     "00.00.03.000"},
    {"where a floating fraction would lose a microsecond", 2, false, 1'999'004'000, 1'999'004'000,
     kOneGHz, kEnglish,
     "       2 = 00:00:01.999[      1.999004s]<+00.00.01.999004>(      1999004000/1000000000)",
     "00.00.01.999"},
    {"regional point and comma", 3, false, 37'234'567'893, 37'234'567'893 - 605'000'000, kTenMHz,
     kPointAndComma,
     "       3 = 01.02.03.457[   3723,456789s]<+01.01.02.956789>(     37234567893/10000000)",
     "01.02.03.457"},
    {"half a millisecond rounds up", 1, false, 10'005'000, 0, kTenMHz, kEnglish,
     "       1 = 00:00:01.001[      1.000500s]<+00.00.00.000000>(        10005000/10000000)",
     "00.00.01.001"},
    {"just below half a millisecond rounds down", 1, false, 10'004'999, 0, kTenMHz, kEnglish,
     "       1 = 00:00:01.000[      1.000500s]<+00.00.00.000000>(        10004999/10000000)",
     "00.00.01.000"},
    {"rounding up carries into the next day", 1, false, 863'999'999'500'000, 0, kOneGHz, kEnglish,
     "       1 = 00:00:00.000[ 863999.999500s]<+00.00.00.000000>( 863999999500000/1000000000)",
     "00.00.00.000"},
    {"stop prefix replaces the number", 4, true, 37'300'000'000, 36'695'000'000, kTenMHz, kEnglish,
     "STOP     = 01:02:10.000[   3730.000000s]<+01.01.09.500000>(     37300000000/10000000)",
     "01.02.10.000"},
    {"a counter of 1 PHz stays exact", 1, false, 1'999'700'000'000'000, 1'999'700'000'000'000,
     1'000'000'000'000'000, kEnglish,
     "       1 = 00:00:02.000[      "
     "1.999700s]<+00.00.01.999700>(1999700000000000/1000000000000000)",
     "00.00.02.000"},
};

TEST(SnapshotLine, FormatsEveryField) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(
            SnapshotLine(c.number, c.stop, c.elapsed, c.difference, c.frequency, c.separators),
            c.line);
        // The point is passed for every row, even where the line itself uses colons.
        EXPECT_EQ(ElapsedTimeText(c.elapsed, c.frequency, "."), c.last);
    }
}

}  // namespace
