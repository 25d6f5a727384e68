#include "tools/StatusLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::int64_t kFrequency = 10'000'000;

struct StatusCase {
    WatchStatus status;
    const char* separator;
    const char* line;
};

class StatusLineTest : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusLineTest, ReadsAsTheSnapshotLineDoes) {
    EXPECT_EQ(StatusLine(GetParam().status, GetParam().separator), GetParam().line);
}

// A watch that does not run is paused while it holds time. The time rounds to the
// millisecond and its hours wrap at 24, as in a snapshot line; the seconds do neither.
INSTANTIATE_TEST_SUITE_P(
    Watches, StatusLineTest,
    testing::Values(
        StatusCase{{1, true, false, 0, kFrequency}, ":", "1 shown stopped 00:00:00.000 0.000000"},
        StatusCase{{8, false, true, 37'234'567'893, kFrequency},
                   ":",
                   "8 hidden running 01:02:03.457 3723.456789"},
        StatusCase{
            {3, true, false, 9'995'000, kFrequency}, ":", "3 shown paused 00:00:01.000 0.999500"},
        StatusCase{{2, true, false, 1, 1'000'000'000}, ":", "2 shown paused 00:00:00.000 0.000000"},
        StatusCase{{4, true, true, 90'000 * kFrequency, kFrequency},
                   ".",
                   "4 shown running 01.00.00.000 90000.000000"}));

}  // namespace
