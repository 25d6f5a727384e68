/*
 * Looks up translations in the compiled-in catalogues and fills in their placeholders.
 * UseClientLanguage sets one shared pointer to a catalogue, which Tr reads on each call; while it
 * is null, Tr gives back its English source.
 */
#include "tools/ClientText.h"

#include <algorithm>
#include <vector>

#include "tools/ClientCatalogue.h"

namespace {

// Returns a reference to the pointer itself, so that UseClientLanguage can assign through it.
const ClientCatalogue*& Current() {
    static const ClientCatalogue* current = nullptr;
    return current;
}

}  // namespace

void UseClientLanguage(std::string_view language) {
    const auto found =
        std::find_if(kClientCatalogues.begin(), kClientCatalogues.end(),
                     [language](const ClientCatalogue& c) { return c.language == language; });
    Current() = found != kClientCatalogues.end() ? &*found : nullptr;
}

std::span<const std::string> ClientLanguages() {
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> names;
        for (const ClientCatalogue& catalogue : kClientCatalogues) {
            names.emplace_back(catalogue.language);
        }
        return names;
    }();
    return languages;
}

const char* Tr(const char* source) {
    const ClientCatalogue* catalogue = Current();
    if (catalogue == nullptr) {
        return source;
    }
    const std::string_view wanted(source);
    const auto& translations = catalogue->translations;
    // The binary search relies on the catalogue's order by source; a text without an entry lands
    // on a neighbour or the end, hence the equality check.
    const auto found = std::lower_bound(
        translations.begin(), translations.end(), wanted,
        [](const ClientTranslation& entry, std::string_view text) { return entry.source < text; });
    // Each translation is a literal of the generated catalogue, so it ends in a zero.
    return found != translations.end() && found->source == wanted ? found->translation.data()
                                                                  : source;
}

// Works in one pass, so a "%2" inside an inserted argument is not replaced. With two arguments,
// "%2: %1 %3" swaps the two and keeps "%3".
std::string Format(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t number = static_cast<std::size_t>(next - '0');
        if (text[i] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            out += *(arguments.begin() + (number - 1));
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
