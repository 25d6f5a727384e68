/*
 * Turns the command line into SendOptions, a request for help or version, or a one-line error.
 * ParseSendArguments handles options as it meets them and collects the other words, which
 * ParseCommandWords interprets after the loop, so options may stand before or after the command.
 * The first wrong option ends the parsing. A command that goes over the bus is finally checked
 * against the options that only suit the command message.
 */
#include "tools/SendArguments.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/HandleText.h"
#include "tools/ClientText.h"
#include "tools/CommandWords.h"

namespace {

// poll() takes the wait in int milliseconds.
constexpr double kMaxTimeoutSeconds = std::numeric_limits<int>::max() / 1000;

// A dash followed by a digit is no option, so a negative code such as "-5" reaches the command
// words; so does a lone "-".
bool IsOption(std::string_view word) {
    return word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9');
}

// The whole text must be a number, so "5s" is refused. from_chars also accepts "nan", which would
// pass both range comparisons, hence isfinite. Rounding up turns 0.0001 s into 1 ms instead of 0.
std::optional<std::chrono::milliseconds> ParseTimeout(std::string_view text) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(seconds) || seconds <= 0 || seconds > kMaxTimeoutSeconds) {
        return std::nullopt;
    }
    // Round up so that a tiny positive time-out still waits a little.
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(seconds * 1000)));
}

// Takes decimal digits with an optional minus; a leading plus, trailing text or a value outside 32
// bits gives nothing.
std::optional<std::int32_t> ParseLParam(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Applies one option that takes a value; gives the reason when the value is wrong.
std::string ApplyValue(std::string_view name, const std::string& value, SendOptions& options) {
    if (name == "--timeout") {
        const auto timeout = ParseTimeout(value);
        if (!timeout) {
            return Format(Tr("bad time-out '%1': give seconds, more than 0"), {value});
        }
        options.timeout = *timeout;
    } else if (name == "--window") {
        options.window = ParseHandleText(value);
        if (!options.window) {
            return Format(Tr("bad handle '%1': give it as the status bar shows it, e.g. 132296, "
                             "H000204C8, 0x204C8 or 132296[H000204C8]"),
                          {value});
        }
    } else {
        // The caller passes only three names, so this branch is --lparam.
        const auto lparam = ParseLParam(value);
        if (!lparam) {
            return Format(Tr("bad LParam '%1': give a signed 32-bit number"), {value});
        }
        options.lparam = *lparam;
        // Recorded separately because a given value may be 0, and the check for bus requests must
        // still notice it.
        options.lparamGiven = true;
    }
    return {};
}

}  // namespace

SendArguments ParseSendArguments(std::span<const std::string> args) {
    SendArguments result;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || !IsOption(arg)) {
            words.push_back(arg);
            continue;
        }
        // Without an equals sign, find gives npos and the name is the whole argument;
        // "--timeout=0.3" splits into "--timeout" and "0.3".
        const std::size_t equals = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(0, equals);
        if (name == "--") {
            // Everything after this is taken as a command word, even with a leading dash.
            optionsEnded = true;
        } else if ((name == "--help" || name == "-h") && equals == std::string::npos) {
            result.help = true;
            return result;
        } else if (name == "--version" && equals == std::string::npos) {
            result.version = true;
            return result;
        } else if (name == "--post" && equals == std::string::npos) {
            result.options.post = true;
        } else if (name == "--timeout" || name == "--window" || name == "--lparam") {
            if (equals == std::string::npos && i + 1 == args.size()) {
                result.error = Format(Tr("%1 needs a value"), {name});
                return result;
            }
            // The value is the next argument, which ++i consumes, or the text after the equals
            // sign. The conditional yields a temporary string, and binding it to the reference
            // keeps it alive.
            const std::string& value =
                equals == std::string::npos ? args[++i] : arg.substr(equals + 1);
            result.error = ApplyValue(name, value, result.options);
            if (!result.error.empty()) {
                return result;
            }
        } else {
            // Options that take no value end up here when they are given one, as in "--post=1".
            result.error = Format(Tr("unknown option '%1'"), {arg});
            return result;
        }
    }
    const Command command = ParseCommandWords(words);
    if (const auto* error = std::get_if<std::string>(&command)) {
        result.error = *error;
    } else if (const auto* code = std::get_if<std::int32_t>(&command)) {
        result.options.code = *code;
    } else {
        result.options.bus = std::get<BusRequest>(command);
        const SendOptions& o = result.options;
        // The time-out is not refused, since bus calls use it too. words[0] exists here, because
        // an empty command has already given an error.
        if (o.window || o.post || o.lparamGiven) {
            // The bus finds the program by its name and always answers.
            result.error = Format(Tr("'%1' goes over the session bus: --window, --post and "
                                     "--lparam are for the command message (toggle N, snap N, "
                                     "codes)"),
                                  {words[0]});
        }
    }
    return result;
}
