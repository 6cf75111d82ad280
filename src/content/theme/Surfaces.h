#pragma once

#include "content/theme/Labels.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace content {

/// A sprite stretched over its spot. docs/art.md lists the sprites.
engine::Image& AddImage(SceneObject& parent, std::string name, engine::Sprite sprite,
                        const Spot& spot = Fill(), engine::Color tint = palette::WHITE);

/// A sprite in its own proportions, as large as fits.
engine::Image& AddIcon(SceneObject& parent, std::string name, engine::Sprite sprite,
                       const Spot& spot = Fill());

/// The dark blue ground of a window. It stops touches.
SceneObject& AddPanel(SceneObject& parent, std::string name, const Spot& spot);

/// A hollow in a panel, for a row or a list.
SceneObject& AddWell(SceneObject& parent, std::string name, const Spot& spot);

/// The coloured ground of an item or a reward; recolour it with `SkinSprite("tile", tone)`.
engine::Image& AddTile(SceneObject& parent, std::string name, Tone tone, const Spot& spot);

/// A dark see-through strip behind a caption.
SceneObject& AddStrip(SceneObject& parent, std::string name, const Spot& spot);

struct CardView {
    SceneObject& root;
    engine::Image& header;
    engine::Text& title;

    /// Below the header. It is white: use `Plain(palette::INK)` texts.
    SceneObject& body;
};

/// A white card with a coloured header. It stops touches.
CardView AddCard(SceneObject& parent, std::string name, std::string title, Tone tone,
                 const Spot& spot);

/// A banner, returned by its label, "title". Its parent object is the whole banner.
engine::Text& AddRibbon(SceneObject& parent, std::string title, Tone tone, const Spot& spot);
inline constexpr float RIBBON_HEIGHT = 160.0F;

struct BadgeView {
    SceneObject& root;
    engine::Text& counter;
};

/// A disc on the top right corner of its parent, for a count or a "!".
BadgeView AddBadge(SceneObject& parent, std::string name, std::string text, Tone tone = Tone::Red);

struct PillView {
    SceneObject& root;
    engine::Image& icon;
    engine::Text& value;
};

/// A dark capsule with an icon over its left end: the money counter, with "icons/coin".
PillView AddPill(SceneObject& parent, std::string name, std::string valueName, engine::Sprite icon,
                 const Spot& spot);
inline constexpr Vec2 MONEY_PILL_SIZE{440, 100};

/// A pool of light with slowly turning rays, to stand behind a prize.
SceneObject& AddShine(SceneObject& parent, engine::Color color, const Spot& spot);

/// Darkens the whole window and stops touches.
engine::Image& AddShade(SceneObject& parent, std::string name);

enum class Flow { Down, Right };

/// A list that scrolls. Add items with a size to `content->Object()`.
engine::ScrollView& AddScrollList(SceneObject& parent, std::string name, Flow flow,
                                  const Spot& spot, float spacing = GAP);

/// The same for rows of equal cells.
engine::ScrollView& AddScrollGrid(SceneObject& parent, std::string name, Vec2 cellSize,
                                  const Spot& spot, float spacing = GAP);

} // namespace content
