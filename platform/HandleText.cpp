/*
 * Writes a window handle as text and reads it back. The parser picks the form by its markers,
 * bracket first, then the H or 0x prefix, and leaves plain decimal for last; both number readers
 * demand that every character is used.
 */
#include "platform/HandleText.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace {

constexpr std::size_t kHexDigits = 8;

std::optional<std::uint32_t> ParseDecimal(std::string_view text) {
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    // A negative number is how the status bar writes a handle of 2^31 or more; a
    // positive one above 2^31 - 1 is how other X tools print the same id.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() ||
        value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    // The cast wraps negatives back to the handle: -2147483648 becomes 0x80000000.
    return static_cast<std::uint32_t>(value);
}

// The limit of eight digits keeps the value within 32 bits; shorter input such as "204C8" is
// accepted.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    // from_chars would accept a sign; the handle's digits never carry one.
    if (digits.empty() || digits.size() > kHexDigits || digits.front() == '-') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

bool StartsWithEither(std::string_view text, std::string_view lower, std::string_view upper) {
    return text.starts_with(lower) || text.starts_with(upper);
}

}  // namespace

std::string HandleText(std::uint32_t handle) {
    char text[32];
    std::snprintf(text, sizeof text, "%d[H%08X]", static_cast<std::int32_t>(handle), handle);
    return text;
}

std::optional<std::uint32_t> ParseHandleText(std::string_view text) {
    if (const auto open = text.find("[H"); open != std::string_view::npos) {
        if (!text.ends_with(']')) {
            return std::nullopt;
        }
        const auto decimal = ParseDecimal(text.substr(0, open));
        // The 3 covers "[H" and "]": in "132296[H000204C8]", 17 - 6 - 3 leaves the 8 digits. The
        // check for a closing bracket keeps this from going below zero.
        const auto hex = ParseHex(text.substr(open + 2, text.size() - open - 3));
        // Comparing after conversion lets "-1[HFFFFFFFF]" pass, since both halves give the same 32
        // bits.
        if (!decimal || !hex || *decimal != *hex) {
            return std::nullopt;
        }
        return decimal;
    }
    if (StartsWithEither(text, "h", "H")) {
        return ParseHex(text.substr(1));
    }
    if (StartsWithEither(text, "0x", "0X")) {
        return ParseHex(text.substr(2));
    }
    return ParseDecimal(text);
}
