#pragma once

#include <functional>
#include <string>

#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"

namespace content {

// Screens are described in these terms all the time.
namespace anchor = engine::anchor;
using engine::Insets;
using engine::SceneObject;
using engine::Side;
using engine::Vec2;

/// Canvas units between the edge of the screen and what stands there, and between neighbours.
inline constexpr float MARGIN = 28.0F;
inline constexpr float GAP = 20.0F;

/// Where a widget stands in its parent.
using Spot = std::function<void(engine::RectTransform&)>;

/// The point `at` of the widget lies `offset` from the same point of its parent; y is up. The
/// widget still scales and turns about its middle, so its anchored position is that of its middle.
[[nodiscard]] Spot At(Vec2 at, Vec2 offset, Vec2 size);

/// In the middle, or wherever a row or a column puts it.
[[nodiscard]] Spot Sized(Vec2 size);

[[nodiscard]] Spot Fill(Insets margin = {});
[[nodiscard]] Spot Along(Side side, float thickness, Insets margin = {});

/// Out to the edges of the window, beyond the safe area.
[[nodiscard]] Spot WholeWindow();

/// An empty rectangle that holds other widgets.
SceneObject& AddGroup(SceneObject& parent, std::string name, const Spot& spot = Fill());

/// Centres its children side by side. Each needs a size; labels get theirs from `AddInlineLabel`.
engine::RowLayout& AddRow(SceneObject& parent, std::string name, const Spot& spot = Fill(),
                          float spacing = GAP);

/// Centres its children one below the other.
engine::ColumnLayout& AddColumn(SceneObject& parent, std::string name, const Spot& spot = Fill(),
                                float spacing = GAP);

/// A new object at `spot` with the component `T`.
template <class T>
T& AddAt(SceneObject& parent, std::string name, const Spot& spot = Fill()) {
    return AddGroup(parent, std::move(name), spot).Add<T>();
}

/// The object's rectangle, which it gets if it has none: for the root of a template.
engine::RectTransform& RectOf(SceneObject& object);

} // namespace content
