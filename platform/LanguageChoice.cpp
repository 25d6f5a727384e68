#include "platform/LanguageChoice.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return lower;
}

// A tag's language, script and region, lower case: "zh-Hant-TW" gives zh, hant, tw.
struct Tag {
    std::string language;
    std::string script;
    std::string region;
};

Tag Split(std::string_view entry) {
    // A POSIX locale name carries its character set and modifier after the territory.
    entry = entry.substr(0, entry.find_first_of(".@"));
    Tag tag;
    std::size_t part = 0;
    while (!entry.empty()) {
        const std::size_t end = entry.find_first_of("-_");
        const std::string subtag = Lower(entry.substr(0, end));
        if (part == 0) {
            tag.language = subtag;
        } else if (subtag.size() == 4 && tag.script.empty() && tag.region.empty()) {
            tag.script = subtag;
        } else if (tag.region.empty()) {
            tag.region = subtag;
        }
        ++part;
        entry = end == std::string_view::npos ? std::string_view() : entry.substr(end + 1);
    }
    return tag;
}

// The catalogue an entry asks for, empty for English; none when the entry names no
// language the program could speak and the next entry decides.
std::optional<std::string> Catalogue(const Tag& tag) {
    if (tag.language.empty() || tag.language == "c" || tag.language == "posix") {
        return std::nullopt;
    }
    if (tag.language == "en") {
        return std::string();
    }
    if (tag.language == "pt") {
        // The one Portuguese the program speaks serves every Portuguese reader.
        return "pt_BR";
    }
    if (tag.language == "zh") {
        const bool traditional = tag.script == "hant" ||
                                 (tag.script.empty() &&
                                  (tag.region == "tw" || tag.region == "hk" || tag.region == "mo"));
        // Readers of Traditional Chinese go on down their list.
        if (traditional) {
            return std::nullopt;
        }
        return "zh_CN";
    }
    if (tag.language == "iw") {
        // Hebrew's former code, which older systems still give.
        return "he";
    }
    return tag.language;
}

}  // namespace

std::string ChooseShippedLanguage(std::span<const std::string> preferences,
                                  std::span<const std::string> shipped) {
    for (const std::string& entry : preferences) {
        const std::optional<std::string> catalogue = Catalogue(Split(entry));
        if (catalogue && catalogue->empty()) {
            return {};
        }
        if (catalogue && std::find(shipped.begin(), shipped.end(), *catalogue) != shipped.end()) {
            return *catalogue;
        }
    }
    return {};
}

std::vector<std::string> PosixLanguagePreferences(
    const std::function<const char*(const char*)>& variable) {
    const auto value = [&variable](const char* name) {
        const char* text = variable(name);
        return std::string_view(text != nullptr ? text : "");
    };
    std::vector<std::string> preferences;
    if (std::string_view list = value("LANGUAGE"); !list.empty()) {
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (colon != 0) {
                preferences.emplace_back(list.substr(0, colon));
            }
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
        return preferences;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view locale = value(name); !locale.empty()) {
            preferences.emplace_back(locale);
            break;
        }
    }
    return preferences;
}
