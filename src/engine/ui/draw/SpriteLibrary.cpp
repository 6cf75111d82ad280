/*
 * Loads sprites on first use and keeps up to five copies of each in the atlas, each half the size
 * of the one before. The first lookup packs the copy that suits the current canvas scale and all
 * smaller ones. A later call for a larger copy reads the file again and adds only what is not
 * packed yet.
 */
#include "engine/ui/draw/SpriteLibrary.h"

#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetFiles.h"
#include "engine/ui/CanvasFrame.h"

namespace engine {
namespace {

constexpr const char* SLICES_FILE = "images/slices.json";
constexpr int PAGE_WIDTH = 1024;
constexpr int LEVEL_COUNT = 5;

/// A copy is shown at between 0.6 and 1.2 of its size.
constexpr float LEVEL_BIAS = 0.26F;

int LevelFor(float scale) {
    // Scale 1 gives 0.26 and so level 0; 0.5 gives 1.26 and level 1; 0.25 gives level 2. Larger
    // and tinier scales are held to the first and last level.
    return static_cast<int>(Clamp(LEVEL_BIAS - std::log2(scale), 0.0F, LEVEL_COUNT - 1));
}

std::unordered_map<std::string, Insets> ReadBorders() {
    const auto slices = nlohmann::json::parse(ReadAsset(SLICES_FILE));

    std::unordered_map<std::string, Insets> borders;
    for (const auto& [name, sides] : slices.get<std::map<std::string, std::array<float, 4>>>()) {
        borders[name] = {sides[0], sides[1], sides[2], sides[3]};
    }

    return borders;
}

Bitmap LoadPicture(const Sprite& sprite) {
    const std::string name = "images/" + sprite.Name() + ".png";
    try {
        Bitmap picture = Bitmap::Load(AssetPath(name));
        // Comes before any halving, so that the colour of transparent pixels does not bleed into
        // the averages.
        picture.Premultiply();
        return picture;
    } catch (const std::runtime_error& error) {
        throw AssetError(error.what());
    }
}

/// An odd size is rounded up by repeating the last row or column.
Bitmap Halved(const Bitmap& picture) {
    // A width of 5 becomes 3; the last block then reads column 4 twice, as `pixel` clamps its
    // coordinates.
    Bitmap half((picture.width + 1) / 2, (picture.height + 1) / 2);
    const auto pixel = [&picture](int x, int y) {
        const int index =
            std::min(y, picture.height - 1) * picture.width + std::min(x, picture.width - 1);
        return &picture.pixels[index * Bitmap::RGBA];
    };

    auto target = half.pixels.begin();
    for (int y = 0; y < picture.height; y += 2) {
        for (int x = 0; x < picture.width; x += 2) {
            const std::uint8_t* block[] = {pixel(x, y), pixel(x + 1, y), pixel(x, y + 1),
                                           pixel(x + 1, y + 1)};
            for (int channel = 0; channel < Bitmap::RGBA; ++channel) {
                // Adding 2 before the division by 4 rounds to the nearest value: a sum of 3 gives
                // 1, not 0.
                const int sum =
                    block[0][channel] + block[1][channel] + block[2][channel] + block[3][channel];
                *target++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }

    return half;
}

} // namespace

SpriteLibrary::SpriteLibrary() : _atlas(PAGE_WIDTH) {
    try {
        _borders = ReadBorders();
    } catch (const nlohmann::json::exception& error) {
        // Only JSON errors are turned into an `AssetError` that names the file; what else
        // `ReadAsset` may throw passes through.
        throw AssetError(std::string(SLICES_FILE) + ": " + error.what());
    }
}

Vec2 SpriteLibrary::Size(const Sprite& sprite) {
    return Find(sprite).size;
}

Insets SpriteLibrary::Border(const Sprite& sprite) const {
    const auto border = _borders.find(sprite.Name());
    return border != _borders.end() ? border->second : Insets{};
}

Atlas::Region SpriteLibrary::Region(const Sprite& sprite, float scale) {
    Entry& entry = Find(sprite);
    const int level = LevelFor(scale);
    // All levels from `finest` on are packed, so only a finer one needs work.
    if (level < entry.finest) {
        Pack(sprite, entry, level);
    }

    return entry.levels[level];
}

SpriteLibrary::Entry& SpriteLibrary::Find(const Sprite& sprite) {
    auto known = _entries.find(sprite.Name());
    if (known == _entries.end()) {
        // `finest` starts past the last level, which marks that nothing is packed and lets `Pack`
        // run through all levels.
        Entry entry{.levels = std::vector<Atlas::Region>(LEVEL_COUNT), .finest = LEVEL_COUNT};
        Pack(sprite, entry, LevelFor(CanvasFrame::Current().pixelsPerUnit));
        // Stored only after `Pack` has succeeded, so a picture that fails to load leaves no
        // half-filled entry.
        known = _entries.emplace(sprite.Name(), std::move(entry)).first;
    }

    return known->second;
}

void SpriteLibrary::Pack(const Sprite& sprite, Entry& entry, int finest) {
    Bitmap picture = LoadPicture(sprite);
    entry.size = Vec2(picture.width, picture.height);

    // Stops at the old `finest`, so no copy is packed twice. Going from 2 to 0 packs levels 0 and
    // 1; a first call with 1 skips level 0 but still halves it to get the next.
    for (int level = 0; level < entry.finest; ++level) {
        if (level >= finest) {
            const Vec2 exactSize = entry.size / static_cast<float>(1 << level);
            entry.levels[level] = _atlas.Add(picture);
            // Takes back the rounding of odd sizes: 5 pixels halve to 2.5 but are stored as 3, so
            // the region is narrowed to 2.5 / 3 and the sprite keeps its proportions.
            entry.levels[level].size *= exactSize / Vec2(picture.width, picture.height);
        }

        picture = Halved(picture);
    }

    entry.finest = finest;
}

} // namespace engine
