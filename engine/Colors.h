#pragma once

#include <cstdint>

struct TColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(TColor, TColor) = default;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clLime{0, 255, 0};
inline constexpr TColor clTeal{0, 128, 128};
inline constexpr TColor clAqua{0, 255, 255};

// Unlit segments are drawn in the lit colour with every channel divided by 3.
constexpr TColor UnlitColor(TColor lit) {
    return {static_cast<std::uint8_t>(lit.r / 3), static_cast<std::uint8_t>(lit.g / 3),
            static_cast<std::uint8_t>(lit.b / 3)};
}
