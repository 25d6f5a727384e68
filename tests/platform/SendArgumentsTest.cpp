/*
 * Checks how the command line of the sending tool is turned into options, an error text or a help
 * or version flag. The tests pass word lists without a program name to ParseSendArguments and read
 * the returned struct. An empty error marks success, so tests of valid lines mostly assert that
 * first and stop there if it fails. The table at the end covers refused lines and matches part of
 * the message.
 */
#include "tools/SendArguments.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

SendArguments Parse(const std::vector<std::string>& args) {
    return ParseSendArguments(args);
}

TEST(SendArguments, DefaultsFindTheWindowWaitFiveSecondsAndSendLParamZero) {
    const SendArguments parsed = Parse({"start-all"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.help);
    // A named command becomes a number: start-all is 110, and further down "snap 3" is 3 and "snap
    // all" is 0.
    EXPECT_EQ(parsed.options.code, 110);
    EXPECT_FALSE(parsed.options.window.has_value());
    EXPECT_FALSE(parsed.options.post);
    EXPECT_EQ(parsed.options.timeout, 5000ms);
    EXPECT_EQ(parsed.options.lparam, 0);
}

TEST(SendArguments, TakesEveryOptionAsNextWordOrAfterEquals) {
    const SendArguments spaced = Parse({"--post", "--timeout", "0.25", "--window",
                                        "132296[H000204C8]", "--lparam", "-7", "snap", "3"});
    ASSERT_EQ(spaced.error, "");
    EXPECT_EQ(spaced.options.code, 3);
    // The handle may be decimal, hexadecimal or both together; 0x204C8 is 131072 + 1224 = 132296,
    // so the spellings in these tests name one window.
    EXPECT_EQ(spaced.options.window, 132296u);
    EXPECT_TRUE(spaced.options.post);
    // The time-out is given in seconds, fractions allowed, and kept in milliseconds: 0.25 becomes
    // 250.
    EXPECT_EQ(spaced.options.timeout, 250ms);
    EXPECT_EQ(spaced.options.lparam, -7);

    const SendArguments joined =
        Parse({"--timeout=2", "--window=0x204C8", "--lparam=2147483647", "112"});
    ASSERT_EQ(joined.error, "");
    EXPECT_EQ(joined.options.code, 112);
    EXPECT_EQ(joined.options.window, 132296u);
    EXPECT_EQ(joined.options.timeout, 2000ms);
    EXPECT_EQ(joined.options.lparam, 2147483647);
}

TEST(SendArguments, OptionsMayFollowTheCommand) {
    const SendArguments parsed = Parse({"snap", "all", "--post", "--window", "H000204C8"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.code, 0);
    EXPECT_TRUE(parsed.options.post);
    EXPECT_EQ(parsed.options.window, 132296u);
}

TEST(SendArguments, BusWordsKeepTheTimeOut) {
    const SendArguments parsed = Parse({"--timeout", "0.5", "lines", "4"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.bus, (BusRequest{BusRequest::What::Lines, 4}));
    EXPECT_EQ(parsed.options.timeout, 500ms);
    EXPECT_FALSE(Parse({"toggle", "4"}).options.bus.has_value());
}

TEST(SendArguments, NegativeCodeIsNotAnOption) {
    EXPECT_EQ(Parse({"-1"}).options.code, -1);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give another type.
    EXPECT_EQ(Parse({"--post", "--", "-2147483648"}).options.code, -2147483647 - 1);
    // After "--" even an option's name is a command word.
    EXPECT_NE(Parse({"--", "--post"}).error, "");
}

TEST(SendArguments, TinyTimeOutStillWaitsAMillisecond) {
    // 0.0001 s is a tenth of a millisecond; cut to whole milliseconds it would be 0, which means
    // no wait at all.
    EXPECT_EQ(Parse({"--timeout", "0.0001", "1"}).options.timeout, 1ms);
}

TEST(SendArguments, HelpAndVersionNeedNoCommand) {
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"-h"}).help);
    EXPECT_TRUE(Parse({"--version"}).version);
    EXPECT_FALSE(Parse({"--version"}).help);
    EXPECT_FALSE(Parse({"--help"}).version);
}

struct ErrorCase {
    std::vector<std::string> args;
    const char* reason;  // part of the message
};

class SendArgumentsError : public testing::TestWithParam<ErrorCase> {};

TEST_P(SendArgumentsError, SaysWhatIsWrong) {
    const SendArguments parsed = Parse(GetParam().args);
    // An empty error fails here too, since no reason in the table is empty.
    EXPECT_NE(parsed.error.find(GetParam().reason), std::string::npos)
        << "error: '" << parsed.error << "'";
}

// Some cases sit just past a limit: H000204C9 is one more than 132296, and 2147483648 one more
// than the largest LParam. "--window=" counts as an empty value and does not take the next word.
// "--lparam 0" is refused with status although 0 is the default, so giving the option is what
// counts.
INSTANTIATE_TEST_SUITE_P(
    Rejected, SendArgumentsError,
    testing::Values(ErrorCase{{"--window", "12ab", "1"}, "bad handle '12ab'"},
                    ErrorCase{{"--window", "132296[H000204C9]", "1"}, "bad handle"},
                    ErrorCase{{"--window=", "1"}, "bad handle"},
                    ErrorCase{{"--timeout", "0", "1"}, "bad time-out"},
                    ErrorCase{{"--timeout", "-1", "1"}, "bad time-out"},
                    ErrorCase{{"--timeout", "nan", "1"}, "bad time-out"},
                    ErrorCase{{"--timeout", "inf", "1"}, "bad time-out"},
                    ErrorCase{{"--timeout", "1e9", "1"}, "bad time-out"},
                    ErrorCase{{"--timeout", "5s", "1"}, "bad time-out"},
                    ErrorCase{{"--lparam", "2147483648", "1"}, "bad LParam"},
                    ErrorCase{{"1", "--timeout"}, "--timeout needs a value"},
                    ErrorCase{{"--fast", "1"}, "unknown option '--fast'"},
                    ErrorCase{{"--post=yes", "1"}, "unknown option"},
                    ErrorCase{{"--post"}, "no command given"},
                    ErrorCase{{"start", "9"}, "watch number 1 to 8"},
                    ErrorCase{{"--window", "1", "start", "2"}, "'start' goes over the session bus"},
                    ErrorCase{{"pause", "2", "--post"}, "session bus"},
                    ErrorCase{{"--lparam", "0", "status"}, "session bus"}));

}  // namespace
