/*
 * Builds the path of a skin sprite from a piece and the tone's enumerator: "tile" and Gold give
 * "skin/tile_gold".
 */
#include "content/theme/Palette.h"

#include <cctype>
#include <string>

#include "engine/assets/EnumNames.h"

namespace content {

engine::Sprite SkinSprite(std::string_view piece, Tone tone) {
    std::string suffix(engine::EnumName(tone));
    suffix.front() = static_cast<char>(std::tolower(suffix.front()));

    return "skin/" + std::string(piece) + "_" + suffix;
}

} // namespace content
