#pragma once

#include <string>

// The user's time and decimal separators, as the regional settings give them.
struct RegionalSeparators {
    std::string TimeSeparator = ":";
    std::string DecimalSeparator = ".";
};

// Reads LC_TIME and LC_NUMERIC of the user's environment; ":" and "." under English and C.
RegionalSeparators ReadRegionalSeparators();
