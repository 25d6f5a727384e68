/*
 * Turns calendar fields into a day count plus a fraction of a day.
 */
#include "platform/LocalClock.h"

namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years start in March here, putting the leap day last: 1970-01-01 counts as month 10 of 1969,
    // giving era 4, yoe 369, doy 306 and a result of 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

constexpr long long kUnixEpochDay = 25569;  // 1970-01-01 as a date-time value

}  // namespace

double EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
    const long long days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kUnixEpochDay;
    // 60LL widens the sum; 12:00 gives 43,200,000 ms, or 0.5.
    const long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + msec;
    return static_cast<double>(days) + static_cast<double>(ms) / 86'400'000.0;
}
