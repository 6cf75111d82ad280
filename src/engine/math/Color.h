#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// An opaque colour from 0xRRGGBB.
    [[nodiscard]] static constexpr Color Hex(std::uint32_t rgb) {
        const auto channel = [rgb](int shift) {
            return static_cast<float>((rgb >> shift) & 0xFF) / 255;
        };
        return {channel(16), channel(8), channel(0), 1};
    }

    /// Reads "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] static std::optional<Color> Parse(std::string_view text);

    /// "#rrggbb", with alpha appended unless it is opaque.
    [[nodiscard]] std::string ToHex() const;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// The colour in linear light, as shading needs it.
    [[nodiscard]] Vec4 Linear() const;

    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

[[nodiscard]] constexpr Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

[[nodiscard]] constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

[[nodiscard]] constexpr Color operator*(Color color, float factor) {
    return color * Color{factor, factor, factor, factor};
}

[[nodiscard]] constexpr Color Lerp(Color from, Color to, float fraction) {
    return from * (1 - Clamp01(fraction)) + to * Clamp01(fraction);
}

} // namespace engine
