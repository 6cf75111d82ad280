/*
 * Packs framed pictures from left to right onto shelves, which are stacked from the top of
 * fixed-size pages. A picture goes to the first shelf of its rounded height with room left, or
 * else to a new shelf on the open page. Full pages stay in use, since their shelves are still
 * searched.
 */
#include "engine/ui/draw/Atlas.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int PAGE_HEIGHT = 1024;

/// A picture higher than this would waste a shelf, and gets a texture of its own.
constexpr int HIGHEST_SHELF = 384;
// Heights are rounded up to this step, so that pictures of similar height share a shelf for at
// most 15 wasted rows.
constexpr int SHELF_STEP = 16;

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& picture) {
    Bitmap framed(picture.width + 2, picture.height + 2, picture.channels);
    const int pixelBytes = picture.channels;
    const int rowBytes = picture.width * pixelBytes;

    auto target = framed.pixels.begin();
    for (int y = -1; y <= picture.height; ++y) {
        // Rows -1 and `height` are clamped to the first and last row, which makes the top and
        // bottom rim.
        const auto row = picture.pixels.begin() + std::clamp(y, 0, picture.height - 1) * rowBytes;
        target = std::copy_n(row, pixelBytes, target);
        target = std::copy_n(row, rowBytes, target);
        target = std::copy_n(row + rowBytes - pixelBytes, pixelBytes, target);
    }

    return framed;
}

} // namespace

Atlas::Region Atlas::Add(const Bitmap& picture) {
    const Bitmap framed = WithRim(picture);
    if (framed.width > _pageWidth || framed.height > HIGHEST_SHELF) {
        // Stored without a rim, since it has no neighbours; the region is the whole texture.
        return {_pages.emplace_back(std::make_shared<Texture>(picture)).get(), {}, Vec2(1.0F)};
    }

    Shelf& shelf = ShelfFor(framed);
    const int left = std::exchange(shelf.usedWidth, shelf.usedWidth + framed.width);
    shelf.page->Paste(framed, left, shelf.top);

    const Vec2 pageSize(_pageWidth, PAGE_HEIGHT);
    // Steps over the rim, so the region covers just the picture itself.
    return {shelf.page, Vec2(left + 1, shelf.top + 1) / pageSize,
            Vec2(picture.width, picture.height) / pageSize};
}

Atlas::Shelf& Atlas::ShelfFor(const Bitmap& picture) {
    // A framed height of 33 becomes 48, and 32 stays 32.
    const int height = (picture.height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.usedWidth + picture.width <= _pageWidth) {
            return shelf;
        }
    }

    // A new page always has room for the shelf, which is at most 384 high.
    if (_openPage == nullptr || _usedHeight + height > PAGE_HEIGHT) {
        _pages.push_back(
            std::make_shared<Texture>(Bitmap(_pageWidth, PAGE_HEIGHT, picture.channels)));
        _openPage = _pages.back().get();
        _usedHeight = 0;
    }

    return _shelves.emplace_back(
        Shelf{_openPage, std::exchange(_usedHeight, _usedHeight + height), height});
}

} // namespace engine
