#include "platform/RegionalSettings.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace {

// The first character in the locale's time format that is not part of a conversion,
// e.g. ':' in "%H:%M:%S" or '.' in "%H.%M.%S".
std::string TimeSeparatorOf(const char* format) {
    for (const char* p = format; p != nullptr && *p != '\0'; ++p) {
        if (*p == '%') {
            if (p[1] == '\0') {
                break;
            }
            ++p;
            continue;
        }
        if (std::strchr(" \t", *p) == nullptr) {
            return std::string(1, *p);
        }
    }
    return ":";
}

}  // namespace

RegionalSeparators ReadRegionalSeparators() {
    RegionalSeparators result;
    // A locale of its own, so the process-wide locale (and other threads) are never touched.
    locale_t user = newlocale(LC_TIME_MASK | LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) {
        return result;
    }
    result.TimeSeparator = TimeSeparatorOf(nl_langinfo_l(T_FMT, user));
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    if (radix != nullptr && *radix != '\0') {
        result.DecimalSeparator = radix;
    }
    freelocale(user);
    return result;
}
