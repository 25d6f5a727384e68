#pragma once

#include <cstddef>
#include <string_view>

// The lists store UTF-8; the text boxes and assistive tools count in UTF-16 units. These
// convert between the two over the stored bytes without decoding them into a string,
// which at a million lines would take a copy of the whole list per question. The bytes
// must be valid UTF-8, as the stored lines are.

// UTF-16 units of `text`: one per character, two for a character beyond the basic plane.
std::size_t Utf16Length(std::string_view text);

// Bytes of the longest start of `text` that holds at most `units` UTF-16 units, in whole
// characters.
std::size_t BytesOfUtf16Units(std::string_view text, std::size_t units);
