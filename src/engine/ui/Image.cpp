/*
 * Draws a sprite or plain rectangle as up to nine patches. `Slice` decides where the cutting lines
 * fall in the rectangle and in the sprite, `Patches` turns them into coloured polygons, and
 * `Paint` cuts each polygon to the fill before it goes to the painter. The fill is measured
 * against the bounds of the whole image, so it runs on across the patches.
 */
#include "engine/ui/Image.h"

#include <array>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/ui/draw/SpriteLibrary.h"
#include "engine/ui/draw/UiPainter.h"

namespace engine {
namespace {

constexpr float HALF_TURN = 180.0F;

using Polygon = std::vector<Corner>;

/// The lines that cut an image into three by three patches, from the bottom left.
struct Slicing {
    // Each entry holds two lines: its x is that of an upright line, its y that of a level one.
    std::array<Vec2, 4> positions;

    /// The same lines as shares of the sprite.
    std::array<Vec2, 4> shares;

    /// Canvas units for each pixel of the sprite's file.
    float scale = 1.0F;

    [[nodiscard]] Rect2 Bounds() const { return {positions.front(), positions.back()}; }
};

// Doubled outer lines leave the eight outer patches without area, so `Patches` makes only the
// middle one.
Slicing Unsliced(const Rect2& rect, float scale) {
    return {{rect.min, rect.min, rect.max, rect.max},
            {Vec2(0.0F), Vec2(0.0F), Vec2(1.0F), Vec2(1.0F)},
            scale};
}

Slicing Slice(const Image& image, const Rect2& rect) {
    if (!image.sprite) {
        return Unsliced(rect, 1.0F);
    }

    const Vec2 size = image.sprite.Size();
    const Vec2 stretch = rect.Size() / size;
    if (image.keepAspect) {
        // A sprite of 200 by 100 in a square of 300 has stretches of 1.5 and 3; the smaller gives
        // 300 by 150.
        const float scale = std::min(stretch.x, stretch.y);
        const Vec2 half = size * scale / 2.0F;
        return Unsliced({rect.Center() - half, rect.Center() + half}, scale);
    }

    if (image.crop) {
        Slicing slicing = Unsliced(rect, std::max(stretch.x, stretch.y));
        // The same sprite and square give a scale of 3 here and a cut of (1 - 0.5) / 2 = 0.25 in x
        // and 0 in y: a quarter of the sprite goes at the left and at the right.
        const Vec2 cut = (1.0F - stretch / slicing.scale) / 2.0F;
        slicing.shares = {cut, cut, 1.0F - cut, 1.0F - cut};
        return slicing;
    }

    const Insets border = PerRun<SpriteLibrary>().Border(image.sprite);
    if (border == Insets{}) {
        return Unsliced(rect, std::max(stretch.x, stretch.y));
    }

    // The ends of a pill, which has a border along one axis only, grow with its thickness.
    const Vec2 total = border.Total();
    // With no border at top and bottom, the ends scale with the height; with none at the sides,
    // with the width.
    const float wanted = total.y == 0.0F   ? stretch.y
                         : total.x == 0.0F ? stretch.x
                                           : image.borderScale;
    // The largest scale at which opposite borders still fit: borders of 80 in a width of 60 allow
    // 0.75. An axis without a border divides by zero, and the infinite result never wins the
    // minimum below.
    const Vec2 largest = rect.Size() / total;
    const float scale = std::min({wanted, largest.x, largest.y});

    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // With a border along one axis, the other axis is stretched by `wanted` even where the ends
    // had to shrink, so that is the scale to report.
    return {{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max},
            {Vec2(0.0F), low / size, 1.0F - high / size, Vec2(1.0F)},
            total.x * total.y == 0.0F ? wanted : scale};
}

std::vector<Polygon> Patches(const Image& image, const Slicing& slicing,
                             const Atlas::Region& region) {
    const Rect2 bounds = slicing.Bounds();
    const Color bottomColor = image.color * image.bottomTint.value_or(WHITE);
    const auto patch = [](const std::array<Vec2, 4>& lines, int column, int row) {
        return Rect2{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };

    std::vector<Polygon> patches;
    // Runs through the patches row by row from the bottom left: index 5 is column 2 of row 1.
    for (int index = 0; index < 9; ++index) {
        const Rect2 place = patch(slicing.positions, index % 3, index / 3);
        const Rect2 source = patch(slicing.shares, index % 3, index / 3);
        if (place.IsEmpty()) {
            continue;
        }

        Polygon& polygon = patches.emplace_back();
        polygon.reserve(std::size(Rect2::CORNERS));
        for (const Vec2& corner : Rect2::CORNERS) {
            // Not `PointAt`: neighbours must share their corners to the last bit, or a seam shows.
            const Vec2 position = glm::mix(place.min, place.max, corner);
            // Measured over the whole image and not the patch, so that the gradient does not start
            // again in each row.
            const float height = InverseLerp(bounds.min.y, bounds.max.y, position.y);
            polygon.push_back({position, region.At(source.PointAt(corner)),
                               Lerp(bottomColor, image.color, height)});
        }
    }

    return patches;
}

/// What is left of a polygon on the side of a line to which `inward` points.
Polygon Cut(const Polygon& polygon, Vec2 pointOnLine, Vec2 inward) {
    // Walks the edges in order, keeps the corners on the inner side and adds a point wherever an
    // edge crosses the line. A convex polygon stays convex, and one that lies wholly outside comes
    // back empty.
    Polygon rest;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - pointOnLine, inward);
        const float toDepth = glm::dot(to.position - pointOnLine, inward);

        if (fromDepth >= 0.0F) {
            rest.push_back(from);
        }

        if ((fromDepth >= 0.0F) != (toDepth >= 0.0F)) {
            // The depths have different signs here, so the divisor is not zero. From depth 3 to
            // depth -1 the crossing lies at 3 / 4 of the edge.
            const float share = fromDepth / (fromDepth - toDepth);
            rest.push_back({Lerp(from.position, to.position, share),
                            Lerp(from.texturePoint, to.texturePoint, share),
                            Lerp(from.color, to.color, share)});
        }
    }

    return rest;
}

Polygon CutToLinearFill(const Polygon& polygon, const Image& image, const Rect2& bounds) {
    // In the order of `FillMethod`.
    constexpr Vec2 DIRECTIONS[] = {{1.0F, 0.0F}, {-1.0F, 0.0F}, {0.0F, 1.0F}, {0.0F, -1.0F}};

    // `Radial` has no entry in the table; `Paint` must send it to `PaintRadialFill` instead.
    const Vec2 direction = DIRECTIONS[static_cast<int>(image.fillMethod)];
    // From left to right at 0.25 in a width of 200, the line stands 200 * -0.25 = -50 from the
    // centre, and the 50 units to its left remain.
    return Cut(polygon, bounds.Center() + direction * bounds.Size() * (image.fillAmount - 0.5F),
               -direction);
}

/// The way in which a clock's hand moves when it stands at `angle`.
Vec2 Clockwise(float angle) {
    // At 0 the hand points up and moves right, (1, 0); at 90 it points right and moves down, (0,
    // -1).
    return {std::cos(angle * DEG_TO_RAD), -std::sin(angle * DEG_TO_RAD)};
}

/// In wedges of at most half a turn, since only those are convex.
void PaintRadialFill(UiPainter& painter, const Brush& brush, const Polygon& polygon,
                     const Image& image, Vec2 center) {
    // A negative sweep ends at the start angle instead of beginning there: a start of 90 and a
    // sweep of -360 at a quarter cover 0 to 90.
    const float sweep = image.radialSweep * Clamp01(image.fillAmount);
    const float end = image.radialStart + std::max(sweep, 0.0F);

    for (float from = image.radialStart + std::min(sweep, 0.0F); from < end; from += HALF_TURN) {
        const float to = std::min(from + HALF_TURN, end);
        // A wedge is what lies clockwise of its first edge and anticlockwise of its last. A sweep
        // of 270 from 0 is painted as 0 to 180 and 180 to 270.
        painter.Add(brush, Cut(Cut(polygon, center, Clockwise(from)), center, -Clockwise(to)));
    }
}

} // namespace

void Image::Paint(UiPainter& painter, const Rect2& rect) {
    // Written as a negation so that a NaN amount draws nothing either.
    if (rect.IsEmpty() || !(fillAmount > 0.0F)) {
        return;
    }

    const Slicing slicing = Slice(*this, rect);
    const Atlas::Region region =
        sprite ? PerRun<SpriteLibrary>().Region(sprite, slicing.scale * painter.PixelsPerUnit())
               : Atlas::Region{};
    const Brush brush{.texture = region.texture, .additive = additive};

    for (const Polygon& patch : Patches(*this, slicing, region)) {
        // Comes before the test for a full amount, since a full radial fill may still sweep less
        // than a whole turn.
        if (fillMethod == FillMethod::Radial) {
            PaintRadialFill(painter, brush, patch, *this, slicing.Bounds().Center());
        } else if (fillAmount < 1.0F) {
            painter.Add(brush, CutToLinearFill(patch, *this, slicing.Bounds()));
        } else {
            painter.Add(brush, patch);
        }
    }
}

} // namespace engine
