/*
 * Converts colours to and from hex text, and to linear light for shading. Channels are clamped
 * only on the way to text.
 */
#include "engine/math/Color.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr float GAMMA = 2.2F;

int ToByte(float channel) {
    return RoundToInt(Clamp01(channel) * 255);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12x456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#ff000080" splits into ff0000 and 0x80, an alpha of 128 / 255.
    return hasAlpha ? Hex(bits >> 8).WithAlpha(static_cast<float>(bits & 0xFF) / 255) : Hex(bits);
}

std::string Color::ToHex() const {
    const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b));
    return a >= 1 ? rgb : fmt::format("{}{:02x}", rgb, ToByte(a));
}

Vec4 Color::Linear() const {
    // A negative base would make pow undefined. Alpha is not gamma-encoded, so it passes
    // unchanged.
    return {glm::pow(glm::max(Vec3{r, g, b}, 0.0F), Vec3{GAMMA}), a};
}

} // namespace engine
