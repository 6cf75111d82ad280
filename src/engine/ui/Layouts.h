#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Places the active children of its object, in their order. It anchors them to its top left
/// corner and leaves their pivots alone. Its fields may be written at any time.
class Layout : public UiComponent {
public:
    Insets padding;

    /// Where the children stand when there is room to spare.
    Vec2 alignment = anchor::CENTER;

    /// Gives the rectangle the size of its content.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    /// Fits the rectangle to content of this size if asked to, and returns the room for it.
    Rect2 MakeRoom(Vec2 contentSize);

    void PlaceChild(RectTransform& child, const Rect2& place) const;
};

/// Children in a line, each at the size that it has: see `SetSize` and `Text::fitWidth`.
class LineLayout : public Layout {
public:
    float spacing = 0.0F;

    /// Makes the children as high as a row, or as wide as a column.
    bool stretchAcross = false;

    /// Shares the length of the line equally among the children.
    bool shareEqually = false;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Arrange() override;

    /// Gives a child the extents that the line dictates, and returns its size.
    Vec2 SizeChild(RectTransform& child, std::size_t childCount) const;

    int _axis;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Cells of one size, row by row from the top left.
class GridLayout final : public Layout {
public:
    Vec2 cellSize{100.0F, 100.0F};
    Vec2 spacing;

    /// At zero, as many as fit.
    int columns = 0;

    /// A last row that is not full stands in the middle, not at the left.
    bool centerLastRow = false;

private:
    void Arrange() override;
};

} // namespace engine
