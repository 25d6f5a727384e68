#pragma once

#include <string>
#include <string_view>

// The user's time and decimal separators, as the regional settings give them.
struct RegionalSeparators {
    std::string TimeSeparator = ":";
    std::string DecimalSeparator = ".";
};

// Reads LC_TIME and LC_NUMERIC of the user's environment; ":" and "." under English and C.
RegionalSeparators ReadRegionalSeparators();

// The text between the hour and the minute fields of a strftime time format ("." in
// "kl. %H.%M"), with `amPmFormat` standing for %r; ":" when that text is not one
// punctuation character or the format has no hour directly followed by minutes.
std::string TimeSeparatorOf(std::string_view timeFormat, std::string_view amPmFormat);
