#pragma once

#include <cstdint>

namespace engine {

/// 0xRRGGBB.
using Color = std::uint32_t;

constexpr Color WHITE = 0xFFFFFF;
constexpr Color BLACK = 0x000000;

/// Four factors from 0 to 1, by which a picture's colours are multiplied.
struct Tint {
    float red = 1, green = 1, blue = 1, alpha = 1;

    static constexpr Tint of(Color color, float alpha = 1) {
        const auto channel = [color](int shift) { return static_cast<float>(color >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Tint operator*(const Tint& other) const {
        return {red * other.red, green * other.green, blue * other.blue, alpha * other.alpha};
    }
};

} // namespace engine
