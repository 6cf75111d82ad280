#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace content {

/// The colour of a surface, by what it means to the player.
enum class Tone {
    Green,  ///< Buy, accept, income.
    Blue,   ///< Go somewhere, power; rare.
    Gold,   ///< The screen's main action; legendary.
    Purple, ///< Boosters and videos; epic.
    Red,    ///< Fatigue, damage, close.
    Grey,   ///< Out of reach; common.
    Navy,   ///< Quiet.
};
BOOST_DESCRIBE_ENUM(Tone, Green, Blue, Gold, Purple, Red, Grey, Navy)

/// The colours of texts and tinted shapes; art/images/palette.py has those of the sprites.
namespace palette {

inline constexpr engine::Color INK = engine::Color::Hex(0x141A3C);
inline constexpr engine::Color NIGHT = engine::Color::Hex(0x1B2150);
inline constexpr engine::Color SLATE = engine::Color::Hex(0x66739F);
inline constexpr engine::Color MIST = engine::Color::Hex(0xAEBCF5);
inline constexpr engine::Color WHITE = engine::WHITE;
inline constexpr engine::Color GREEN = engine::Color::Hex(0x7DEA4A);
inline constexpr engine::Color BLUE = engine::Color::Hex(0x4CC8FF);
inline constexpr engine::Color GOLD = engine::Color::Hex(0xFFD23C);
inline constexpr engine::Color PURPLE = engine::Color::Hex(0xC184FF);
inline constexpr engine::Color RED = engine::Color::Hex(0xFF7462);

/// For small print on a gold button.
inline constexpr engine::Color BROWN = engine::Color::Hex(0x6B3305);

/// Laid over the game behind a window.
inline constexpr engine::Color SHADE = engine::Color::Hex(0x0A0E28).WithAlpha(0.8F);

} // namespace palette

/// A piece of the skin in a tone: "button", "tile", "header", "ribbon", "fill" or "badge".
[[nodiscard]] engine::Sprite SkinSprite(std::string_view piece, Tone tone);

} // namespace content
