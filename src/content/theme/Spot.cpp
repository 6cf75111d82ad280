/*
 * Turns descriptions of a place into functions that set up a rectangle, and creates the objects
 * they are applied to. Each Spot holds copies of its numbers, so it can outlive the call that made
 * it and serve several widgets. Rows and columns get their rectangle first and their layout
 * component after it.
 */
#include "content/theme/Spot.h"

namespace content {

using engine::RectTransform;

Spot At(Vec2 at, Vec2 offset, Vec2 size) {
    // Converts the offset of the point `at` into that of the middle. A widget 54 high, 22 above
    // its parent's bottom edge, has its middle at 22 + 27 = 49.
    const Vec2 middle = offset + (anchor::CENTER - at) * size;

    return
        [=](RectTransform& rect) { rect.Place(anchor::CENTER, middle, size).SetAnchors(at, at); };
}

Spot Sized(Vec2 size) {
    return At(anchor::CENTER, {}, size);
}

Spot Fill(Insets margin) {
    return [=](RectTransform& rect) { rect.Stretch(margin); };
}

Spot Along(Side side, float thickness, Insets margin) {
    return [=](RectTransform& rect) { rect.Dock(side, thickness, margin); };
}

Spot WholeWindow() {
    return [](RectTransform& rect) { rect.CoverWindow(); };
}

SceneObject& AddGroup(SceneObject& parent, std::string name, const Spot& spot) {
    RectTransform& rect = engine::AddRect(parent, std::move(name));
    spot(rect);
    return rect.Object();
}

engine::RowLayout& AddRow(SceneObject& parent, std::string name, const Spot& spot, float spacing) {
    auto& row = AddAt<engine::RowLayout>(parent, std::move(name), spot);
    row.spacing = spacing;
    return row;
}

engine::ColumnLayout& AddColumn(SceneObject& parent, std::string name, const Spot& spot,
                                float spacing) {
    auto& column = AddAt<engine::ColumnLayout>(parent, std::move(name), spot);
    column.spacing = spacing;
    return column;
}

RectTransform& RectOf(SceneObject& object) {
    return object.GetOrAdd<RectTransform>();
}

} // namespace content
