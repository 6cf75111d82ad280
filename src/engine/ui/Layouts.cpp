/*
 * Sizes and places children in rows, columns and grids. Each `Arrange` first works out how much
 * room its content takes, lets `MakeRoom` fit the rectangle and align that content within it, then
 * hands each child its place through `PlaceChild`. Children must be anchored to the top left by
 * then, because `PlaceChild` measures from that corner.
 */
#include "engine/ui/Layouts.h"

namespace engine {

Rect2 Layout::MakeRoom(Vec2 contentSize) {
    RectTransform& rect = Rect();
    if (fitWidth) {
        rect.SetWidth(contentSize.x + padding.Total().x);
    }

    if (fitHeight) {
        rect.SetHeight(contentSize.y + padding.Total().y);
    }

    // Read after the fitting above, which changes the rectangle.
    const Rect2 inner = CurrentRect(rect).Inset(padding);
    // Content that is too large sticks out by its alignment: 300 in a room of 200, centred, by 50
    // on both sides.
    const Vec2 corner = inner.min + (inner.Size() - contentSize) * alignment;
    return {corner, corner + contentSize};
}

void Layout::PlaceChild(RectTransform& child, const Rect2& place) const {
    const Vec2 topLeft = CurrentRect(Rect()).PointAt(anchor::TOP_LEFT);
    // An anchored position is that of the pivot, so the child's own pivot decides which point of
    // the place counts.
    child.SetAnchoredPosition(place.PointAt(child.Pivot()) - topLeft);
}

void LineLayout::Arrange() {
    if (!IsEnabled()) {
        return;
    }

    const int across = 1 - _axis;
    const std::vector<RectTransform*> children = ChildrenInLayout();

    std::vector<Vec2> sizes;
    Vec2 total;
    for (RectTransform* child : children) {
        const Vec2 size = SizeChild(*child, children.size());
        total[_axis] += size[_axis] + (sizes.empty() ? 0.0F : spacing);
        total[across] = std::max(total[across], size[across]);
        sizes.push_back(size);
    }

    const Rect2 room = MakeRoom(total);
    float travelled = 0.0F;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 corner = room.min + (total - sizes[i]) * alignment;
        // Along the line, the distance travelled replaces the alignment. A column runs down from
        // the top, as y is up.
        corner[_axis] = _axis == 0 ? room.min.x + travelled : room.max.y - travelled - sizes[i].y;

        PlaceChild(*children[i], {corner, corner + sizes[i]});
        travelled += sizes[i][_axis] + spacing;
    }
}

Vec2 LineLayout::SizeChild(RectTransform& child, std::size_t childCount) const {
    const Vec2 inner = CurrentRect(Rect()).Inset(padding).Size();
    // Read after the anchors meet in one point, where the size no longer depends on the parent.
    Vec2 size = CurrentRect(child.SetAnchors(anchor::TOP_LEFT, anchor::TOP_LEFT)).Size();

    if (stretchAcross) {
        size[1 - _axis] = inner[1 - _axis];
    }

    if (shareEqually) {
        // Three children in 320 with a spacing of 10 get (320 + 10) / 3 - 10 = 100 each.
        size[_axis] = (inner[_axis] + spacing) / static_cast<float>(childCount) - spacing;
    }

    return Measure(child.SetSize(size));
}

void GridLayout::Arrange() {
    if (!IsEnabled()) {
        return;
    }

    const std::vector<RectTransform*> children = ChildrenInLayout();
    const Vec2 step = cellSize + spacing;
    const float width = CurrentRect(Rect()).Inset(padding).Size().x;

    const int count = static_cast<int>(children.size());
    // The last cell needs no spacing after it, hence the one added to the width: 320 holds (320 +
    // 10) / 110 = 3 cells of 100 spaced by 10. A narrower rectangle than one cell still gets one.
    const int perRow =
        columns > 0 ? columns : std::max(1, static_cast<int>((width + spacing.x) / step.x));
    const int rows = (count + perRow - 1) / perRow;
    // Without children the size would be minus the spacing, so it is held at zero.
    const Rect2 room =
        MakeRoom(glm::max(Vec2(std::min(count, perRow), rows) * step - spacing, Vec2()));

    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Seven children in threes leave 9 - 7 = 2 cells empty in row 2, an indent of one cell.
        // Full rows come out at zero or below. A lone first row needs none, as the room is only as
        // wide as its cells.
        const int emptyCells = centerLastRow && row > 0 ? (row + 1) * perRow - count : 0;
        const Vec2 indent(std::max(emptyCells, 0) / 2.0F, 0.0F);
        const Vec2 fromTopLeft = (Vec2(i % perRow, row) + indent) * step;
        const Vec2 corner(room.min.x + fromTopLeft.x, room.max.y - fromTopLeft.y - cellSize.y);

        children[i]->SetAnchors(anchor::TOP_LEFT, anchor::TOP_LEFT).SetSize(cellSize);
        PlaceChild(*children[i], {corner, corner + cellSize});
    }
}

} // namespace engine
