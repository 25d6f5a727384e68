#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// What stopwatch-send says to people, in the language the desktop asks for. The texts are
// English in the sources; tools/po holds a catalogue per language, compiled into the client
// at build time. What it prints for programs is never passed through here.

// Speaks `language` ("de", "pt_BR") from now on; English for "" or a language without a
// catalogue.
void UseClientLanguage(std::string_view language);

// The languages whose catalogues are compiled in.
std::span<const std::string> ClientLanguages();

// The text in the chosen language. Marks the English source for the catalogue (xgettext
// --keyword=Tr), so it takes a literal.
const char* Tr(const char* source);

// `text` with %1 … %9 replaced by the arguments, wherever the translation put them; a %
// not followed by the number of an argument stays as it is.
std::string Format(std::string_view text, std::initializer_list<std::string_view> arguments);
