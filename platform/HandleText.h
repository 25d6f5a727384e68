#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The main window's handle as the status bar shows it: signed decimal, then eight
// upper-case hexadecimal digits, e.g. 132296 gives "132296[H000204C8]".
std::string HandleText(std::uint32_t handle);

// Reads a handle back in any form the status bar text offers a user to copy:
// "132296", "H000204C8", "0x204C8" or the whole "132296[H000204C8]" (whose halves
// must agree). Decimal may be negative, as the status bar shows handles of 2^31 and
// above. Nothing is trimmed; anything else gives no value.
std::optional<std::uint32_t> ParseHandleText(std::string_view text);
