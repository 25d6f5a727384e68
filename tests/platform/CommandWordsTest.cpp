/*
 * Checks how ParseCommandWords sorts the words of a command line into the alternatives of the
 * Command variant: a 32-bit code, a BusRequest, or a string that explains the error. Each outcome
 * has a parameterised suite whose rows pair the words with the expected result, except that
 * rejected words need only some message. Two separate cases at the end pin the exact wording.
 */
#include "tools/CommandWords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

struct WordsCase {
    std::vector<std::string> words;
    std::int32_t code;
};

class CommandWordsCode : public testing::TestWithParam<WordsCase> {};

TEST_P(CommandWordsCode, GivesTheCodeOfTheCommandMessage) {
    const Command parsed = ParseCommandWords(GetParam().words);
    // ASSERT rather than EXPECT, so that the test stops here with a plain failure; std::get on the
    // wrong alternative would throw.
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(parsed));
    EXPECT_EQ(std::get<std::int32_t>(parsed), GetParam().code);
}

// The code carries the watch number: "snap" gives the number itself, with 0 for "all", and
// "toggle" adds 100 to it, so "toggle 8" is 108. The commands for all watches follow at 110 to
// 112.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandWordsCode,
    testing::Values(WordsCase{{"toggle", "1"}, 101}, WordsCase{{"toggle", "8"}, 108},
                    WordsCase{{"snap", "1"}, 1}, WordsCase{{"snap", "8"}, 8},
                    WordsCase{{"snap", "all"}, 0}, WordsCase{{"start-all"}, 110},
                    WordsCase{{"pause-all"}, 111}, WordsCase{{"stop-all"}, 112}));

// Numbers pass through unchanged, codes that do nothing included.
INSTANTIATE_TEST_SUITE_P(Numbers, CommandWordsCode,
                         testing::Values(WordsCase{{"0"}, 0}, WordsCase{{"112"}, 112},
                                         WordsCase{{"9"}, 9}, WordsCase{{"-1"}, -1},
                                         WordsCase{{"2147483647"}, 2147483647},
                                         WordsCase{{"-2147483648"}, -2147483647 - 1}));

// Commands without a code (exact start and pause among them) and the questions go over
// the session bus.
struct BusCase {
    std::vector<std::string> words;
    // Holds the kind of request, then the watch number, 0 where the words name none, then the
    // command. The questions "status" and "lines" leave the command out.
    BusRequest request;
};

class CommandWordsBus : public testing::TestWithParam<BusCase> {};

TEST_P(CommandWordsBus, GivesTheRequest) {
    const Command parsed = ParseCommandWords(GetParam().words);
    ASSERT_TRUE(std::holds_alternative<BusRequest>(parsed));
    EXPECT_EQ(std::get<BusRequest>(parsed), GetParam().request);
}

INSTANTIATE_TEST_SUITE_P(
    Words, CommandWordsBus,
    testing::Values(BusCase{{"start", "1"}, {BusRequest::What::Command, 1, TCommand::Start}},
                    BusCase{{"pause", "8"}, {BusRequest::What::Command, 8, TCommand::Pause}},
                    BusCase{{"clear-all"},
                            {BusRequest::What::Command, 0, TCommand::ClearAllSnapshots}},
                    BusCase{{"status"}, {BusRequest::What::Status, 0}},
                    BusCase{{"lines", "3"}, {BusRequest::What::Lines, 3}}));

class CommandWordsError : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CommandWordsError, ExplainsWhatIsWrong) {
    const Command parsed = ParseCommandWords(GetParam());
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_FALSE(std::get<std::string>(parsed).empty());
}

// The rows cover a missing, surplus or out-of-range word (watches run from 1 to 8), unknown
// commands, and "all" after a command other than "snap". Command words are case-sensitive, so
// "Start" fails. A bare number must fit a signed 32-bit integer: 2147483648 and -2147483649 are
// each one past the limit. A plus sign, hexadecimal and an empty word are refused too.
INSTANTIATE_TEST_SUITE_P(
    Rejected, CommandWordsError,
    testing::Values(
        std::vector<std::string>{}, std::vector<std::string>{"start"},
        std::vector<std::string>{"start", "0"}, std::vector<std::string>{"start", "9"},
        std::vector<std::string>{"pause", "-1"}, std::vector<std::string>{"lines"},
        std::vector<std::string>{"lines", "all"}, std::vector<std::string>{"status", "1"},
        std::vector<std::string>{"toggle", "9"}, std::vector<std::string>{"start", "all"},
        std::vector<std::string>{"snap", "1", "2"}, std::vector<std::string>{"stop-all", "1"},
        std::vector<std::string>{"1", "2"}, std::vector<std::string>{"stop"},
        std::vector<std::string>{"show", "1"}, std::vector<std::string>{"snap", "all", "1"},
        std::vector<std::string>{"Start", "1"}, std::vector<std::string>{"2147483648"},
        std::vector<std::string>{"-2147483649"}, std::vector<std::string>{"+5"},
        std::vector<std::string>{"0x70"}, std::vector<std::string>{""}));

TEST(CommandWordsMessage, NamesTheOffendingWord) {
    EXPECT_EQ(std::get<std::string>(ParseCommandWords(std::vector<std::string>{"launch"})),
              "unknown command 'launch'");
    // For a known command with a bad argument the message quotes both words and gives the accepted
    // range.
    EXPECT_EQ(std::get<std::string>(ParseCommandWords(std::vector<std::string>{"snap", "9"})),
              "'snap' needs a watch number 1 to 8, not '9'");
}

}  // namespace
