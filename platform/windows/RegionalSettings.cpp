#include "platform/RegionalSettings.h"

#include <windows.h>

#include <iterator>

namespace {

// One separator of the user's locale, with the user's own changes to it, in UTF-8;
// `fallback` when the locale gives none.
std::string UserSeparator(LCTYPE type, const std::string& fallback) {
    wchar_t text[8]{};  // both separators hold at most three characters
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, static_cast<int>(std::size(text)));
    if (length <= 1) {
        return fallback;
    }
    char utf8[32]{};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length - 1, utf8,
                                          static_cast<int>(sizeof utf8), nullptr, nullptr);
    return bytes > 0 ? std::string(utf8, static_cast<std::size_t>(bytes)) : fallback;
}

}  // namespace

RegionalSeparators ReadRegionalSeparators() {
    RegionalSeparators result;
    result.TimeSeparator = UserSeparator(LOCALE_STIME, result.TimeSeparator);
    result.DecimalSeparator = UserSeparator(LOCALE_SDECIMAL, result.DecimalSeparator);
    return result;
}
