#include "platform/RegionalSettings.h"

#include <langinfo.h>
#include <locale.h>

namespace {

constexpr std::string_view kColon = ":";

// One conversion of a strftime format: its letter, with flags, width and the E or O
// modifier passed over ('\0' when the format ends inside it), and where the text after
// it begins.
struct Conversion {
    char letter = '\0';
    std::size_t end = 0;
};

Conversion ConversionAt(std::string_view format, std::size_t percent) {
    std::size_t i = percent + 1;
    while (i < format.size() &&
           std::string_view("_-0^#").find(format[i]) != std::string_view::npos) {
        ++i;
    }
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        ++i;
    }
    if (i < format.size() && (format[i] == 'E' || format[i] == 'O')) {
        ++i;
    }
    if (i >= format.size()) {
        return {'\0', format.size()};
    }
    return {format[i], i + 1};
}

bool IsHour(char letter) {
    return letter == 'H' || letter == 'I' || letter == 'k' || letter == 'l';
}

// Only ASCII punctuation: a byte of a longer UTF-8 character alone would not be text at
// all, and no locale puts a non-ASCII punctuation mark between hours and minutes.
bool IsOnePunctuationCharacter(std::string_view text) {
    if (text.size() != 1) {
        return false;
    }
    const char c = text[0];
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}

}  // namespace

std::string TimeSeparatorOf(std::string_view timeFormat, std::string_view amPmFormat) {
    std::size_t i = timeFormat.find('%');
    while (i != std::string_view::npos) {
        const Conversion conversion = ConversionAt(timeFormat, i);
        if (conversion.letter == 'T' || conversion.letter == 'R') {
            return std::string(kColon);
        }
        if (conversion.letter == 'r') {
            return TimeSeparatorOf(amPmFormat, {});
        }
        if (IsHour(conversion.letter)) {
            const std::size_t next = timeFormat.find('%', conversion.end);
            const std::string_view between = timeFormat.substr(
                conversion.end,
                next == std::string_view::npos ? std::string_view::npos : next - conversion.end);
            const bool minutesFollow =
                next != std::string_view::npos && ConversionAt(timeFormat, next).letter == 'M';
            return std::string(minutesFollow && IsOnePunctuationCharacter(between) ? between
                                                                                   : kColon);
        }
        i = conversion.letter == '\0' ? std::string_view::npos
                                      : timeFormat.find('%', conversion.end);
    }
    return std::string(kColon);
}

RegionalSeparators ReadRegionalSeparators() {
    RegionalSeparators result;
    // A locale of its own, so the process-wide locale (and other threads) are never touched.
    locale_t user = newlocale(LC_TIME_MASK | LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) {
        return result;
    }
    result.TimeSeparator =
        TimeSeparatorOf(nl_langinfo_l(T_FMT, user), nl_langinfo_l(T_FMT_AMPM, user));
    // Kept whole: the radix may be a character of several bytes (U+066B in ps_AF).
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    if (radix != nullptr && *radix != '\0') {
        result.DecimalSeparator = radix;
    }
    freelocale(user);
    return result;
}
