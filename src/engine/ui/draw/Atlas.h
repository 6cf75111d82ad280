#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/ui/Rect2.h"

namespace engine {

class Texture;

/// Packs small pictures into a few textures, so that many of them are drawn at once.
class Atlas {
public:
    struct Region {
        const Texture* texture = nullptr;

        /// In texture coordinates.
        Vec2 topLeft;
        Vec2 size;

        /// (0, 0) is the picture's bottom left corner and (1, 1) its top right.
        [[nodiscard]] Vec2 At(Vec2 share) const {
            return topLeft + size * Vec2(share.x, 1.0F - share.y);
        }
    };

    explicit Atlas(int pageWidth) : _pageWidth(pageWidth) {}

    /// The region lasts as long as the atlas. All pictures must have the same channels.
    [[nodiscard]] Region Add(const Bitmap& picture);

private:
    /// A strip of a page that is filled from the left with pictures of about one height.
    struct Shelf {
        Texture* page = nullptr;
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Shelf& ShelfFor(const Bitmap& picture);

    int _pageWidth;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;

    /// The page on which new shelves are started, and how much of it they take.
    Texture* _openPage = nullptr;
    int _usedHeight = 0;
};

} // namespace engine
