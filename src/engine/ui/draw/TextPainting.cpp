#include "engine/ui/draw/TextPainting.h"

#include <array>
#include <map>

#include "engine/scene/Runtime.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/text/DistanceField.h"

namespace engine {
namespace {

/// Room for about 350 glyphs, so that all text is usually one texture.
constexpr int PAGE_WIDTH = 2048;

/// The distance fields of the glyphs that a run has drawn.
class GlyphCache {
public:
    struct Glyph {
        /// It has no texture when the glyph is a blank.
        Atlas::Region region;

        /// In texels from the glyph's origin.
        Rect2 bounds;
    };

    const Glyph& Find(GlyphId id) {
        const auto known = _glyphs.find(id);
        return known != _glyphs.end() ? known->second : _glyphs.emplace(id, Make(id)).first->second;
    }

private:
    Glyph Make(GlyphId id) {
        const GlyphOutline outline = PerRun<FontLibrary>().Outline(id);
        if (outline.edges.empty()) {
            return {};
        }

        const DistanceField field(outline);
        const Vec2 size(field.bitmap.width, field.bitmap.height);
        return {_atlas.Add(field.bitmap), {field.corner, field.corner + size}};
    }

    std::map<GlyphId, Glyph> _glyphs;
    Atlas _atlas{PAGE_WIDTH};
};

/// `growth` is how many ems the shape is thickened by.
void PaintGlyph(UiPainter& painter, const PlacedGlyph& placed, Vec2 corner, float growth,
                Color color) {
    const auto& [region, bounds] = PerRun<GlyphCache>().Find(placed.id);
    if (region.texture == nullptr) {
        return;
    }

    const float unitsPerTexel = placed.size / DistanceField::TEXELS_PER_EM;
    const float margin = DistanceField::OUTSIDE - growth * DistanceField::TEXELS_PER_EM;

    // The edge fades over one pixel, or over what room the field has when the text is tiny.
    const float pixelsPerTexel = std::max(unitsPerTexel * painter.PixelsPerUnit(), 0.5F / margin);
    const Vec2 toCoverage((DistanceField::OUTSIDE + DistanceField::INSIDE) * pixelsPerTexel,
                          0.5F - margin * pixelsPerTexel);
    const Rect2 covered = bounds.Inset(Insets::All(margin - 0.5F / pixelsPerTexel));

    std::array<Corner, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 texel = covered.PointAt(Rect2::CORNERS[i]);
        corners[i] = {corner + placed.origin + texel * unitsPerTexel,
                      region.At((texel - bounds.min) / bounds.Size()), color};
    }

    painter.Add({region.texture, toCoverage}, corners);
}

} // namespace

void PaintText(UiPainter& painter, const TextLayout& layout, Vec2 corner, Color color,
               const TextEffects& effects, std::optional<std::size_t> visibleCharacters) {
    // Layer by layer, so that no outline cuts into the letter beside it.
    const auto paintLayer = [&](Vec2 offset, float growth, const std::optional<Color>& layerColor) {
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            const Color own = glyph.color.value_or(color.WithAlpha(1.0F));
            const Color shade = layerColor ? layerColor->WithAlpha(layerColor->a * own.a) : own;

            if (!visibleCharacters || glyph.character < *visibleCharacters) {
                PaintGlyph(painter, glyph, corner + offset * glyph.size, growth,
                           shade.WithAlpha(shade.a * color.a));
            }
        }
    };

    const float outline = Clamp(effects.outline, 0.0F, TextEffects::MAX_OUTLINE);
    if (effects.shadowOffset != Vec2()) {
        paintLayer(effects.shadowOffset, outline, effects.shadowColor);
    }

    if (outline > 0.0F) {
        paintLayer({}, outline, effects.outlineColor);
    }

    paintLayer({}, 0.0F, std::nullopt);
}

} // namespace engine
