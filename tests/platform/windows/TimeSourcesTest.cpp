#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/PerformanceCounter.h"
#include "platform/RegionalSettings.h"

namespace {

TEST(SystemPerformanceCounter, CountsAtItsFrequencyAlongsideTheTickCount) {
    SystemPerformanceCounter counter;
    const std::int64_t frequency = counter.QueryPerformanceFrequency();
    ASSERT_GE(frequency, 1'000'000);  // at least microseconds, which the readouts show
    // The tick count brackets the counted span, so a preempted test cannot widen the gap.
    const auto firstTick = GetTickCount64();
    const auto firstCount = counter.QueryPerformanceCounter();
    Sleep(200);
    const double counted = static_cast<double>(counter.QueryPerformanceCounter() - firstCount) /
                           static_cast<double>(frequency);
    const double ticked = static_cast<double>(GetTickCount64() - firstTick) / 1000;
    EXPECT_GE(counted, 0.19);            // Sleep may end up to a millisecond early
    EXPECT_LE(counted, ticked + 0.032);  // the tick count moves in steps of up to 16 ms
}

// Sets the user's own separators as the regional settings dialog does, and puts the old
// ones back afterwards.
class UserSeparators : public ::testing::Test {
protected:
    void SetUp() override {
        oldTime_ = Read(LOCALE_STIME);
        oldDecimal_ = Read(LOCALE_SDECIMAL);
    }
    void TearDown() override { Set(oldTime_, oldDecimal_); }

    static void Set(const std::wstring& time, const std::wstring& decimal) {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIME, time.c_str()));
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal.c_str()));
    }

private:
    static std::wstring Read(LCTYPE type) {
        wchar_t text[16]{};
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 16);
        return text;
    }

    std::wstring oldTime_;
    std::wstring oldDecimal_;
};

TEST_F(UserSeparators, AreReadAsTheUserSetThemInUtf8) {
    const struct {
        const wchar_t* time;
        const wchar_t* decimal;
        const char* timeUtf8;
        const char* decimalUtf8;
    } rows[] = {
        {L".", L",", ".", ","},
        {L":", L".", ":", "."},
        {L"-", L"\u00B7", "-", "\xC2\xB7"},      // a middle dot: two bytes in UTF-8
        {L"\u2236", L"'", "\xE2\x88\xB6", "'"},  // a ratio sign: three bytes
    };
    for (const auto& row : rows) {
        Set(row.time, row.decimal);
        const RegionalSeparators separators = ReadRegionalSeparators();
        EXPECT_EQ(separators.TimeSeparator, row.timeUtf8);
        EXPECT_EQ(separators.DecimalSeparator, row.decimalUtf8);
    }
}

}  // namespace
