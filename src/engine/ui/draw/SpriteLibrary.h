#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/draw/Atlas.h"

namespace engine {

/// The sprites of a run; see `PerRun`. Each is packed at the sizes at which it is drawn, halved as
/// often as needed to be clean with the cheapest filter. Throws `AssetError` for a missing one.
class SpriteLibrary {
public:
    SpriteLibrary();

    /// In pixels of its file.
    [[nodiscard]] Vec2 Size(const Sprite& sprite);
    [[nodiscard]] Insets Border(const Sprite& sprite) const;

    /// The copy that suits a drawing in which one pixel of the file covers `scale` on the screen.
    [[nodiscard]] Atlas::Region Region(const Sprite& sprite, float scale);

private:
    struct Entry {
        Vec2 size;

        /// By the number of halvings; those before `finest` are not packed.
        std::vector<Atlas::Region> levels;
        int finest = 0;
    };

    Entry& Find(const Sprite& sprite);
    void Pack(const Sprite& sprite, Entry& entry, int finest);

    std::unordered_map<std::string, Insets> _borders;
    std::unordered_map<std::string, Entry> _entries;
    Atlas _atlas;
};

} // namespace engine
