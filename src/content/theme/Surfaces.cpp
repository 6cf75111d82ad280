/*
 * Builds the surfaces that other widgets stand on, from plain images up to cards, pills and
 * scrolling lists. Nearly everything drawn goes through AddImage, and the variants add a sprite, a
 * tint or a touch setting to its result. Scrolling areas are made in two steps: AddViewport
 * creates the view and an empty content strip, then a layout on that strip sizes it to its
 * children. The views return references to objects that belong to the scene.
 */
#include "content/theme/Surfaces.h"

#include "content/theme/Motion.h"

namespace content {

using engine::Image;
using engine::ScrollView;
using engine::Sprite;

namespace {

constexpr float CARD_HEADER_HEIGHT = 78.0F;
// The top margin is the header's height plus 6, so the body starts 84 units down.
constexpr Insets CARD_BODY{16, CARD_HEADER_HEIGHT + 6, 16, 28};
constexpr Insets RIBBON_TEXT{84, 14, 84, 46};
constexpr float BADGE_SIZE = 56.0F;
constexpr float PILL_ICON_SIZE = 124.0F;
constexpr float STRIP_OPACITY = 0.6F;
constexpr float RAYS_OPACITY = 0.55F;
constexpr float RAYS_DEGREES_PER_SECOND = 16.0F;

SceneObject& AddGround(SceneObject& parent, std::string name, Sprite sprite, const Spot& spot) {
    Image& ground = AddImage(parent, std::move(name), std::move(sprite), spot);
    // Set here for panels and cards, so that touches on their bare ground do not reach what lies
    // behind.
    ground.blocksTouches = true;
    return ground.Object();
}

ScrollView& AddViewport(SceneObject& parent, std::string name, Flow flow, const Spot& spot) {
    auto& view = AddAt<ScrollView>(parent, std::move(name), spot);
    view.horizontal = flow == Flow::Right;
    view.vertical = flow == Flow::Down;

    const Side start = view.vertical ? Side::Top : Side::Left;
    // The strip starts with no thickness at the edge where scrolling begins, and FitContent lets
    // its layout grow it from there. The callers rely on `content` being set when this returns.
    view.content = RectOf(AddGroup(view.Object(), "content", Along(start, 0)));
    return view;
}

// Fits the content to its children along the scrolling axis only; across it, the strip keeps the
// width or height of the viewport. The padding goes to the two ends: with a spacing of 20, a
// downward list has 20 above its first item and 20 below its last, and none at the sides.
void FitContent(engine::Layout& layout, Flow flow, float spacing) {
    layout.fitHeight = flow == Flow::Down;
    layout.fitWidth = flow == Flow::Right;
    layout.padding =
        layout.fitHeight ? Insets::Symmetric(0, spacing) : Insets::Symmetric(spacing, 0);
}

} // namespace

Image& AddImage(SceneObject& parent, std::string name, Sprite sprite, const Spot& spot,
                engine::Color tint) {
    auto& image = AddAt<Image>(parent, std::move(name), spot);
    image.sprite = std::move(sprite);
    image.color = tint;
    return image;
}

Image& AddIcon(SceneObject& parent, std::string name, Sprite sprite, const Spot& spot) {
    Image& icon = AddImage(parent, std::move(name), std::move(sprite), spot);
    icon.keepAspect = true;
    return icon;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Spot& spot) {
    return AddGround(parent, std::move(name), "skin/panel", spot);
}

SceneObject& AddWell(SceneObject& parent, std::string name, const Spot& spot) {
    return AddImage(parent, std::move(name), "skin/well", spot).Object();
}

Image& AddTile(SceneObject& parent, std::string name, Tone tone, const Spot& spot) {
    return AddImage(parent, std::move(name), SkinSprite("tile", tone), spot);
}

SceneObject& AddStrip(SceneObject& parent, std::string name, const Spot& spot) {
    const engine::Color tint = palette::INK.WithAlpha(STRIP_OPACITY);
    return AddImage(parent, std::move(name), "skin/rounded", spot, tint).Object();
}

CardView AddCard(SceneObject& parent, std::string name, std::string title, Tone tone,
                 const Spot& spot) {
    SceneObject& root = AddGround(parent, std::move(name), "skin/card", spot);
    Image& header =
        AddImage(root, "header", SkinSprite("header", tone), Along(Side::Top, CARD_HEADER_HEIGHT));
    engine::Text& label = AddLabel(header.Object(), "title", std::move(title), LABEL,
                                   Fill(Insets::Symmetric(GAP, 0)));

    return {root, header, label, AddGroup(root, "body", Fill(CARD_BODY))};
}

engine::Text& AddRibbon(SceneObject& parent, std::string title, Tone tone, const Spot& spot) {
    Image& ribbon = AddImage(parent, "ribbon", SkinSprite("ribbon", tone), spot);
    return AddLabel(ribbon.Object(), "title", std::move(title), TITLE, Fill(RIBBON_TEXT));
}

BadgeView AddBadge(SceneObject& parent, std::string name, std::string text, Tone tone) {
    // A quarter of the disc's size, 14 units, sticks out above and to the right of the parent. Its
    // middle therefore lies 14 units inside both edges.
    const Spot corner = At(anchor::TOP_RIGHT, Vec2(BADGE_SIZE / 4), Vec2(BADGE_SIZE));
    SceneObject& root =
        AddImage(parent, std::move(name), SkinSprite("badge", tone), corner).Object();
    // Lets a badge hang on a row or column without being laid out as one more item.
    RectOf(root).IgnoreLayout();

    const TextLook look = CAPTION.Plain(palette::WHITE);
    return {root, AddLabel(root, "counter", std::move(text), look, Fill({6, 0, 8, 2}))};
}

PillView AddPill(SceneObject& parent, std::string name, std::string valueName, Sprite icon,
                 const Spot& spot) {
    SceneObject& root = AddImage(parent, std::move(name), "skin/pill", spot).Object();
    // Negative insets let the icon stick out 16 units to the left and 12 above and below. On a
    // pill 100 high its box is 124 by 124 and ends 108 units from the left, just short of the
    // value's text at 112.
    Image& image = AddIcon(root, "icon", std::move(icon),
                           Along(Side::Left, PILL_ICON_SIZE, {-16, -12, 0, -12}));

    const TextLook look = TITLE.WithSize(66).Plain(palette::WHITE);
    engine::Text& value = AddLabel(root, std::move(valueName), "0", look, Fill({112, 6, 36, 6}));
    // The value keeps a steady width while it counts, as long as the number of digits stays the
    // same.
    value.style.tabularDigits = true;

    return {root, image, value};
}

SceneObject& AddShine(SceneObject& parent, engine::Color color, const Spot& spot) {
    SceneObject& shine = AddGroup(parent, "shine", spot);

    // WithAlpha replaces the opacity of the colour passed in, so the rays have a fixed strength,
    // while the glow keeps the caller's own.
    Image& rays = AddImage(shine, "rays", "skin/rays", Fill(), color.WithAlpha(RAYS_OPACITY));
    // The spin sits on the rays' own object, so the group and the glow stay still and anything
    // else put into the group does not turn.
    rays.Object().Add<Spin>(RAYS_DEGREES_PER_SECOND);
    AddImage(shine, "glow", "skin/glow", Fill(), color);
    return shine;
}

Image& AddShade(SceneObject& parent, std::string name) {
    // Covers the window beyond the safe area too, so no bright border is left. The opacity is only
    // a starting value that callers may change on the returned image.
    Image& shade = AddImage(parent, std::move(name), {}, WholeWindow(), palette::SHADE);
    shade.blocksTouches = true;
    return shade;
}

ScrollView& AddScrollList(SceneObject& parent, std::string name, Flow flow, const Spot& spot,
                          float spacing) {
    ScrollView& view = AddViewport(parent, std::move(name), flow, spot);
    SceneObject& content = view.content->Object();

    // Both branches set this, so it is not null below. The common base lets the spacing and
    // fitting be written once for either direction.
    engine::LineLayout* line = nullptr;
    if (flow == Flow::Down) {
        line = &content.Add<engine::ColumnLayout>();
    } else {
        line = &content.Add<engine::RowLayout>();
    }

    line->spacing = spacing;
    FitContent(*line, flow, spacing);
    return view;
}

ScrollView& AddScrollGrid(SceneObject& parent, std::string name, Vec2 cellSize, const Spot& spot,
                          float spacing) {
    ScrollView& view = AddViewport(parent, std::move(name), Flow::Down, spot);

    auto& grid = view.content->Object().Add<engine::GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2(spacing);
    // Only the height follows the number of cells. The cells keep their given size, so the width
    // of the spot decides how much room a row has.
    FitContent(grid, Flow::Down, spacing);
    return view;
}

} // namespace content
