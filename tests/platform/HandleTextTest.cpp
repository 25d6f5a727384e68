/*
 * Checks the text form of a 32-bit handle in both directions. HandleText writes signed decimal
 * followed by the same bits in hexadecimal, and ParseHandleText accepts that text or either half
 * in several spellings, giving nullopt for the rest. The last test joins the two functions.
 */
#include "platform/HandleText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

struct FormatCase {
    std::uint32_t handle;
    const char* text;
};

class HandleTextFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(HandleTextFormat, ShowsSignedDecimalAndEightUpperHexDigits) {
    EXPECT_EQ(HandleText(GetParam().handle), GetParam().text);
}

// From 0x80000000 up the decimal half turns negative, as 2^32 is taken off: 0xABCDEF01 is
// 2882400001, and 2882400001 - 4294967296 = -1412567295.
INSTANTIATE_TEST_SUITE_P(Handles, HandleTextFormat,
                         testing::Values(FormatCase{132296, "132296[H000204C8]"},
                                         FormatCase{0, "0[H00000000]"},
                                         FormatCase{0x7FFFFFFF, "2147483647[H7FFFFFFF]"},
                                         FormatCase{0x80000000, "-2147483648[H80000000]"},
                                         FormatCase{0xFFFFFFFF, "-1[HFFFFFFFF]"},
                                         FormatCase{0xABCDEF01, "-1412567295[HABCDEF01]"}));

struct ParseCase {
    const char* text;
    std::optional<std::uint32_t> handle;
};

class HandleTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(HandleTextParse, ReadsEveryFormTheStatusBarOffers) {
    EXPECT_EQ(ParseHandleText(GetParam().text), GetParam().handle) << GetParam().text;
}

// Hexadecimal needs an H or 0x in front, in either case, and may drop its leading zeros. Decimal
// may be signed or unsigned, so "-1" and "4294967295" name the same handle.
INSTANTIATE_TEST_SUITE_P(
    Forms, HandleTextParse,
    testing::Values(ParseCase{"132296", 132296}, ParseCase{"H000204C8", 132296},
                    ParseCase{"h204c8", 132296}, ParseCase{"0x204C8", 132296},
                    ParseCase{"0X204c8", 132296}, ParseCase{"132296[H000204C8]", 132296},
                    // Handles of 2^31 and above: the status bar writes them negative, other X
                    // tools unsigned.
                    ParseCase{"-2147483648[H80000000]", 0x80000000}, ParseCase{"-1", 0xFFFFFFFF},
                    ParseCase{"4294967295", 0xFFFFFFFF}, ParseCase{"HFFFFFFFF", 0xFFFFFFFF},
                    ParseCase{"0", 0}));

// In the combined form the two halves must agree: 132296 is 204C8, so a hexadecimal half ending in
// C9 is refused. The numbers 4294967296, -2147483649 and H100000000 lie just outside 32 bits.
// Signs other than a decimal minus, spaces, missing digits and stray letters fail as well.
INSTANTIATE_TEST_SUITE_P(
    Rejected, HandleTextParse,
    testing::Values(ParseCase{"", std::nullopt}, ParseCase{"132296[H000204C9]", std::nullopt},
                    ParseCase{"132297[H000204C8]", std::nullopt},
                    ParseCase{"132296[H000204C8", std::nullopt},
                    ParseCase{"[H000204C8]", std::nullopt}, ParseCase{"132296[H]", std::nullopt},
                    ParseCase{"4294967296", std::nullopt}, ParseCase{"-2147483649", std::nullopt},
                    ParseCase{"H100000000", std::nullopt}, ParseCase{"0x-1", std::nullopt},
                    ParseCase{"+132296", std::nullopt}, ParseCase{" 132296", std::nullopt},
                    ParseCase{"132296 ", std::nullopt}, ParseCase{"0x", std::nullopt},
                    ParseCase{"H", std::nullopt}, ParseCase{"12ab", std::nullopt},
                    ParseCase{"H00G204C8", std::nullopt}, ParseCase{"watch", std::nullopt}));

// Every handle survives the round trip through the text the user copies.
TEST(HandleTextRoundTrip, ParsesWhatItFormats) {
    // 0x7FFFFFFF and 0x80000000 stand on either side of the change of sign in the decimal half.
    for (const std::uint32_t handle : {0u, 1u, 132296u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        const std::string text = HandleText(handle);
        EXPECT_EQ(ParseHandleText(text), handle) << text;
    }
}

}  // namespace
