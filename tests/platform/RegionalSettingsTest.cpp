/*
 * Runs a table of strftime-style time formats through TimeSeparatorOf and checks the separator
 * found, with a colon as the answer where a format yields none.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/RegionalSettings.h"

namespace {

// Time formats as locales write them; the am/pm format stands for %r.
TEST(RegionalSettings, TimeSeparatorIsTheTextBetweenHourAndMinute) {
    struct Case {
        const char* format;
        const char* amPm;
        const char* separator;
    };
    // With %r the second format is searched instead, and an empty one gives the colon. Text such
    // as " h " or 時 between hour and minute also gives the colon, as does an hour not followed by
    // a minute.
    for (const Case c : {
             Case{"%H:%M:%S", "", ":"},
             Case{"%H.%M.%S", "", "."},
             Case{"%T", "%I.%M.%S %p", ":"},
             Case{"%Z %R", "", ":"},
             Case{"%r", "%I.%M.%S %p", "."},
             Case{"%r", "", ":"},
             Case{"kl. %H.%M %z", "", "."},
             Case{"%OH:%OM:%OS", "", ":"},
             Case{"%OI.%OM.%OS %p", "", "."},
             Case{"%EH-%EM", "", "-"},
             Case{"%p%I.%M.%S %Z", "", "."},
             Case{"%k'%M", "", "'"},
             Case{"%-l.%M", "", "."},
             Case{"%H時%M分%S秒", "", ":"},
             Case{"%H h %M", "", ":"},
             Case{"%H%M%S", "", ":"},
             Case{"%H.%S", "", ":"},
             Case{"%M.%S", "", ":"},
             Case{"%H.", "", ":"},
             Case{"", "", ":"},
             Case{"%", "", ":"},
         }) {
        EXPECT_EQ(TimeSeparatorOf(c.format, c.amPm), c.separator) << c.format << " / " << c.amPm;
    }
}

}  // namespace
