#include "ui/controls/ReadoutDigits.h"

#include <cmath>

namespace {

constexpr long double kSecondsPerDay = 86'400.0L;
constexpr std::int64_t kTenNanosPerSecond = 100'000'000;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr double kLastDayOfHours = 99.0;

}  // namespace

TClockReading ReadClock(double days) {
    if (!std::isfinite(days) || days <= 0.0) {
        return {};
    }
    // The day value is a rounded double: exactly one hour arrives as 0.041666…6 and a
    // plain truncation would read 00:59:59. Rounding to 10 ns (far above the double's
    // error for a run of up to 99 days) keeps whole seconds whole, yet never turns the
    // second before the microsecond digits do (0.9999996 s still reads 00:00:00). A
    // date-time value holds the time of day only to about half a microsecond, so there
    // the rounding is to the microsecond, as the About box's microsecond digits round.
    const bool hourOfDay = days > kLastDayOfHours;
    const long double part = hourOfDay ? days - std::floor(static_cast<long double>(days)) : days;
    const std::int64_t perSecond = hourOfDay ? kMicrosecondsPerSecond : kTenNanosPerSecond;
    const std::int64_t seconds =
        std::llround(part * kSecondsPerDay * static_cast<long double>(perSecond)) / perSecond;

    TClockReading reading;
    reading.hours = hourOfDay ? (seconds / 3600) % 24 : seconds / 3600;
    reading.minutes = static_cast<int>((seconds / 60) % 60);
    reading.seconds = static_cast<int>(seconds % 60);
    return reading;
}

std::array<int, 6> ClockDigits(const TClockReading& reading) {
    const auto hours = static_cast<int>(reading.hours % 100);
    return {hours / 10,           hours % 10,           reading.minutes / 10,
            reading.minutes % 10, reading.seconds / 10, reading.seconds % 10};
}

std::vector<int> IntegerDigits(std::int64_t value, int cellCount) {
    if (cellCount <= 0) {
        return {};
    }
    std::vector<int> digits(static_cast<std::size_t>(cellCount), kBlankCell);
    // Unsigned, so that the lowest 64-bit value has a magnitude too.
    std::uint64_t magnitude =
        value < 0 ? 0U - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    for (auto cell = digits.rbegin(); cell != digits.rend(); ++cell) {
        *cell = static_cast<int>(magnitude % 10U);
        magnitude /= 10U;
        if (magnitude == 0U) {
            break;
        }
    }
    return digits;
}
