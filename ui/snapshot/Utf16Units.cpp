#include "ui/snapshot/Utf16Units.h"

#include <cstdint>
#include <cstring>

namespace {

// A byte's share of the UTF-16 length: a lead byte counts its character (two units from a
// four-byte lead on), a continuation byte nothing.
constexpr std::size_t UnitsOfByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return static_cast<std::size_t>((byte & 0xC0) != 0x80) + static_cast<std::size_t>(byte >= 0xF0);
}

// How many bytes of `word` have their top bit set, where only top bits may be.
constexpr std::size_t TopBits(std::uint64_t word) {
    return static_cast<std::size_t>(((word >> 7) * 0x0101010101010101U) >> 56);
}

}  // namespace

std::size_t Utf16Length(std::string_view text) {
    // Eight bytes at a time: every byte counts one, less the continuation bytes
    // (10xxxxxx), plus one for each four-byte lead (11110xxx). A byte's lower bits are
    // shifted into its top bit to test them; nothing crosses into the next byte's top.
    constexpr std::uint64_t kTops = 0x8080808080808080U;
    std::size_t units = 0;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        const std::uint64_t continuations = word & ~(word << 1) & kTops;
        const std::uint64_t fourByteLeads = word & (word << 1) & (word << 2) & (word << 3) & kTops;
        units += 8 - TopBits(continuations) + TopBits(fourByteLeads);
    }
    for (; at < text.size(); ++at) {
        units += UnitsOfByte(text[at]);
    }
    return units;
}

std::size_t BytesOfUtf16Units(std::string_view text, std::size_t units) {
    // Whole blocks while they fit, counted as above (a word at a time); then
    // byte by byte. A character cut by a block's end is counted where its lead byte is.
    constexpr std::size_t kBlock = 4096;
    std::size_t at = 0;
    for (; at + kBlock <= text.size(); at += kBlock) {
        const std::size_t inBlock = Utf16Length(text.substr(at, kBlock));
        if (inBlock > units) {
            break;
        }
        units -= inBlock;
    }
    for (; at < text.size(); ++at) {
        const std::size_t width = UnitsOfByte(text[at]);
        if (width > units) {
            break;
        }
        units -= width;
    }
    return at;
}
