/*
 * Creates texts and applies a TextLook to them. AddLabel makes the text in its spot and leaves the
 * styling to ApplyLook; AddInlineLabel goes through AddLabel and then lets the text take its size
 * from its words. The TextLook methods return changed copies, so the shared constants stay as they
 * are and calls can be chained.
 */
#include "content/theme/Labels.h"

namespace content {

namespace {

/// In ems. Small letters need a relatively heavier outline to stand out from the road.
constexpr float SMALL_OUTLINE = 0.17F;
constexpr float LARGE_OUTLINE = 0.09F;
constexpr Vec2 SHADOW_OFFSET{0.0F, -0.05F};

constexpr float SMALLEST_SIZE = 20.0F;
constexpr float PARAGRAPH_LINE_HEIGHT = 1.3F;

} // namespace

TextLook TextLook::WithSize(float newSize) const {
    // The values go in by position, here and in the methods below. A field added to TextLook has
    // to be added to each of them in the same order, or it is lost or lands in the wrong place.
    return {newSize, color, isOutlined, isParagraph, align};
}

TextLook TextLook::Colored(engine::Color newColor) const {
    return {size, newColor, isOutlined, isParagraph, align};
}

TextLook TextLook::Plain(engine::Color newColor) const {
    return {size, newColor, false, isParagraph, align};
}

TextLook TextLook::Left() const {
    return {size, color, isOutlined, isParagraph, engine::HorizontalAlign::Left};
}

TextLook TextLook::Right() const {
    return {size, color, isOutlined, isParagraph, engine::HorizontalAlign::Right};
}

engine::Text& AddLabel(SceneObject& parent, std::string name, std::string text,
                       const TextLook& look, const Spot& spot) {
    auto& label = AddAt<engine::Text>(parent, std::move(name), spot);
    label.text = std::move(text);
    ApplyLook(label, look);
    return label;
}

engine::Text& AddInlineLabel(SceneObject& parent, std::string name, std::string text,
                             const TextLook& look) {
    engine::Text& label = AddLabel(parent, std::move(name), std::move(text), look, Sized({}));
    // Has to come after AddLabel, whose ApplyLook sets the minimum to 20.
    label.style.minSize = 0.0F;
    label.fitWidth = true;
    label.fitHeight = true;
    return label;
}

void ApplyLook(engine::Text& label, const TextLook& look) {
    label.color = look.color;
    // Assigns the whole style, so anything a caller set before is lost. Changes such as a vertical
    // alignment belong after this call.
    label.style = {.size = look.size, .minSize = SMALLEST_SIZE, .align = look.align};
    // Cleared first, so that a label which had an outline loses it when its new look has none.
    label.effects = {};

    if (look.isParagraph) {
        label.style.font = engine::Font::Body;
        label.style.wrap = true;
        label.style.lineHeight = PARAGRAPH_LINE_HEIGHT;
    }

    if (look.isOutlined) {
        // Places the size between CAPTION, 30, and TITLE, 72. A LABEL of 40 gives 10 / 42, about
        // 0.24, and so an outline of about 0.15 em.
        const float largeness = engine::InverseLerp(CAPTION.size, TITLE.size, look.size);
        const float outline = engine::Lerp(SMALL_OUTLINE, LARGE_OUTLINE, largeness);
        label.effects = {outline, palette::INK, SHADOW_OFFSET, palette::INK};
    }
}

} // namespace content
