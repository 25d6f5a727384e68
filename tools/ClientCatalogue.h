#pragma once

#include <span>
#include <string_view>

// The catalogues of stopwatch-send, generated from tools/po by tools/client_catalogue.py.
struct ClientTranslation {
    std::string_view source;
    std::string_view translation;
};

struct ClientCatalogue {
    std::string_view language;                        // "de", "pt_BR"
    std::span<const ClientTranslation> translations;  // ordered by source, byte by byte
};

extern const std::span<const ClientCatalogue> kClientCatalogues;
