#include "tools/CommandWords.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/TWatchState.h"
#include "platform/CommandMessageProtocol.h"

namespace {

using namespace CommandMessage;

// A word of one watch gives either a code (base + watch) or a bus request.
struct Word {
    std::string_view text;
    std::variant<std::int32_t, BusRequest::What> meaning;
};

constexpr std::array kAllWatchWords{
    Word{"start-all", kStartAllCode}, Word{"pause-all", kPauseAllCode},
    Word{"stop-all", kStopAllCode}, Word{"status", BusRequest::What::Status}};
constexpr std::array kOneWatchWords{Word{"start", BusRequest::What::Start},
                                    Word{"pause", BusRequest::What::Pause},
                                    Word{"toggle", kStartPauseBase}, Word{"snap", kSnapBase},
                                    Word{"lines", BusRequest::What::Lines}};

Command Meaning(const Word& word, int watch) {
    if (const auto* what = std::get_if<BusRequest::What>(&word.meaning)) {
        return BusRequest{*what, watch};
    }
    return std::get<std::int32_t>(word.meaning) + watch;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    // from_chars takes a leading '-' but not '+', which is what a code looks like.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

Command OneWatch(const Word& word, std::span<const std::string> rest) {
    const std::string name(word.text);
    if (rest.empty()) {
        return "'" + name + "' needs a watch number 1 to 8";
    }
    if (rest.size() > 1) {
        return "unexpected '" + rest[1] + "' after '" + name + " " + rest[0] + "'";
    }
    if (word.text == "snap" && rest[0] == "all") {
        return kSnapAllCode;
    }
    const auto watch = ParseInt32(rest[0]);
    if (!watch || *watch < 1 || *watch > kWatchCount) {
        return "'" + name + "' needs a watch number 1 to 8, not '" + rest[0] + "'";
    }
    return Meaning(word, *watch);
}

}  // namespace

Command ParseCommandWords(std::span<const std::string> words) {
    if (words.empty()) {
        return std::string("no command given");
    }
    for (const Word& word : kOneWatchWords) {
        if (words[0] == word.text) {
            return OneWatch(word, words.subspan(1));
        }
    }
    const auto single = [&](Command command) -> Command {
        if (words.size() > 1) {
            return "unexpected '" + words[1] + "' after '" + words[0] + "'";
        }
        return command;
    };
    for (const Word& word : kAllWatchWords) {
        if (words[0] == word.text) {
            return single(Meaning(word, 0));
        }
    }
    if (const auto code = ParseInt32(words[0])) {
        return single(*code);
    }
    return "unknown command '" + words[0] + "'";
}
