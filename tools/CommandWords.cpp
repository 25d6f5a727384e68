#include "tools/CommandWords.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/TWatchState.h"
#include "tools/ClientText.h"

namespace {

// The questions of the client: they read the program over the session bus and change
// nothing, so they are no commands of the command table.
struct Question {
    std::string_view word;
    BusRequest::What what;
    bool takesWatch;
};
constexpr Question kQuestions[] = {{"status", BusRequest::What::Status, false},
                                   {"lines", BusRequest::What::Lines, true}};

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    // from_chars takes a leading '-' but not '+', which is what a code looks like.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// How many of `words` the client word covers at their start ("snap all" is two); 0
// when they do not start with it.
std::size_t Covers(std::string_view word, std::span<const std::string> words) {
    std::size_t count = 0;
    while (!word.empty()) {
        const std::size_t space = word.find(' ');
        if (count == words.size() || words[count] != word.substr(0, space)) {
            return 0;
        }
        ++count;
        word = space == std::string_view::npos ? std::string_view() : word.substr(space + 1);
    }
    return count;
}

// The meaning of `word` with what follows it: nothing, or one watch number when the
// word takes one.
template <typename Meaning>
Command Complete(std::string_view word, bool takesWatch, std::span<const std::string> rest,
                 Meaning meaning) {
    const std::string name(word);
    if (!takesWatch) {
        if (!rest.empty()) {
            // Translators: %1 is a word of the command line, %2 the command before it.
            return Format(Tr("unexpected '%1' after '%2'"), {rest[0], name});
        }
        return meaning(0);
    }
    if (rest.empty()) {
        return Format(Tr("'%1' needs a watch number 1 to 8"), {name});
    }
    if (rest.size() > 1) {
        return Format(Tr("unexpected '%1' after '%2'"), {rest[1], name + " " + rest[0]});
    }
    const auto watch = ParseInt32(rest[0]);
    if (!watch || *watch < 1 || *watch > kWatchCount) {
        return Format(Tr("'%1' needs a watch number 1 to 8, not '%2'"), {name, rest[0]});
    }
    return meaning(*watch);
}

}  // namespace

Command ParseCommandWords(std::span<const std::string> words) {
    if (words.empty()) {
        return std::string(Tr("no command given"));
    }
    // The longest client word that fits: "snap all" rather than "snap" and a watch.
    const TCommandRow* command = nullptr;
    std::size_t covered = 0;
    for (const TCommandRow& row : CommandRows()) {
        if (const std::size_t n = Covers(row.clientWord, words); n > covered) {
            command = &row;
            covered = n;
        }
    }
    if (command != nullptr) {
        return Complete(command->clientWord, command->takesWatch, words.subspan(covered),
                        [command](int watch) -> Command {
                            // The command message reaches a window on every platform and
                            // can be posted; the bus is for what it cannot carry.
                            if (command->code) {
                                return *command->code + watch;
                            }
                            return BusRequest{BusRequest::What::Command, watch, command->command};
                        });
    }
    for (const Question& question : kQuestions) {
        if (words[0] == question.word) {
            return Complete(question.word, question.takesWatch, words.subspan(1),
                            [&question](int watch) -> Command {
                                return BusRequest{question.what, watch};
                            });
        }
    }
    if (const auto code = ParseInt32(words[0])) {
        return Complete(words[0], false, words.subspan(1),
                        [code](int) -> Command { return *code; });
    }
    return Format(Tr("unknown command '%1'"), {words[0]});
}
