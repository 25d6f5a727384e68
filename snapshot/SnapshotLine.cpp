/*
 * Builds the text of a snapshot line from raw counter values. SnapshotLine puts the parts together
 * in a fixed order, and the helpers append to one string. Whole seconds are split off by integer
 * division, and the fractions of the clock texts are computed in integers too; only the decimal
 * seconds field goes through floating point. The elapsed clock is rounded while the difference is
 * truncated, so the two can differ in their last shared digit.
 */
#include "snapshot/SnapshotLine.h"

#include <charconv>

namespace {

// A remainder below one second times a million overflows 64 bits once the counter runs
// faster than about 9 THz; 128 bits keep the arithmetic exact for any frequency.
__extension__ using Wide = __int128;

constexpr std::string_view kStopPrefix = "STOP     = ";

// The width is a minimum: a longer number is written whole, and width 0 means no padding. 24
// characters hold any 64-bit value with its sign.
void AppendPadded(std::string& text, std::int64_t value, std::size_t width, char fill) {
    char digits[24];
    const std::to_chars_result result = std::to_chars(std::begin(digits), std::end(digits), value);
    const auto length = static_cast<std::size_t>(result.ptr - digits);
    if (length < width) {
        text.append(width - length, fill);
    }
    text.append(digits, length);
}

// Hours wrap after a day: 90061 seconds is 25 h 1 min 1 s and gives 01, 01, 01.
void AppendClock(std::string& text, std::int64_t seconds, std::string_view separator) {
    AppendPadded(text, seconds / 3600 % 24, 2, '0');
    text += separator;
    AppendPadded(text, seconds / 60 % 60, 2, '0');
    text += separator;
    AppendPadded(text, seconds % 60, 2, '0');
}

}  // namespace

std::string ElapsedTimeText(std::int64_t count, std::int64_t frequency,
                            std::string_view separator) {
    std::int64_t seconds = count / frequency;
    // floor(remainder * 1000 / frequency + 1/2), exactly.
    auto milliseconds = static_cast<std::int64_t>((Wide{count % frequency} * 2000 + frequency) /
                                                  (Wide{frequency} * 2));
    // Rounding can reach a full second: count 19996 at frequency 10000 leaves 9996, which rounds
    // to 1000 ms, so 1.9996 s becomes 2.000 rather than 1.1000.
    if (milliseconds == 1000) {
        ++seconds;
        milliseconds = 0;
    }
    std::string text;
    AppendClock(text, seconds, separator);
    text += '.';
    AppendPadded(text, milliseconds, 3, '0');
    return text;
}

double ElapsedSeconds(std::int64_t count, std::int64_t frequency) {
    return static_cast<double>(static_cast<long double>(count) /
                               static_cast<long double>(frequency));
}

std::string ElapsedSecondsText(std::int64_t count, std::int64_t frequency,
                               std::string_view decimalSeparator) {
    const double seconds = ElapsedSeconds(count, frequency);
    // to_chars, unlike printf, ignores the process locale, so the point is always a point.
    char digits[64];
    const std::to_chars_result result =
        std::to_chars(std::begin(digits), std::end(digits), seconds, std::chars_format::fixed, 6);
    const std::string_view number(digits, static_cast<std::size_t>(result.ptr - digits));
    const std::size_t point = number.find('.');
    std::string text;
    // Padding is measured with the one-character point, before the separator goes in: 1.5 s is
    // "1.500000", 8 characters, and gets 6 spaces. A longer separator widens the field.
    if (number.size() < 14) {
        text.append(14 - number.size(), ' ');
    }
    text += number.substr(0, point);
    text += decimalSeparator;
    text += number.substr(point + 1);
    text += 's';
    return text;
}

// Truncation needs no carry, since the remainder is below the frequency: 19999999 at 10 MHz gives
// "+00.00.01.999999".
std::string DifferenceText(std::int64_t difference, std::int64_t frequency) {
    std::string text = "+";
    AppendClock(text, difference / frequency, ".");
    text += '.';
    AppendPadded(text,
                 static_cast<std::int64_t>(Wide{difference % frequency} * 1'000'000 / frequency), 6,
                 '0');
    return text;
}

std::string SnapshotLine(std::int32_t number, bool IsStop, std::int64_t elapsed,
                         std::int64_t difference, std::int64_t frequency,
                         const RegionalSeparators& separators) {
    std::string line;
    line.reserve(96);
    if (IsStop) {
        line += kStopPrefix;
    } else {
        // Eight columns plus " = " make 11 characters, the length of kStopPrefix, so the fields
        // after it line up on both kinds of line.
        AppendPadded(line, number, 8, ' ');
        line += " = ";
    }
    line += ElapsedTimeText(elapsed, frequency, separators.TimeSeparator);
    line += '[';
    line += ElapsedSecondsText(elapsed, frequency, separators.DecimalSeparator);
    line += "]<";
    line += DifferenceText(difference, frequency);
    line += ">(";
    AppendPadded(line, elapsed, 16, ' ');
    line += '/';
    AppendPadded(line, frequency, 0, ' ');
    line += ')';
    return line;
}
