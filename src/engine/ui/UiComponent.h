#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

/// What a UI object takes over from those above it.
struct UiState {
    bool isShown = true;
    int sortOrder = 0;
    float alpha = 1.0F;
    bool blocksTouches = true;

    /// In canvas units.
    Rect2 clip;
};

/// A component of an object that has a rectangle.
class UiComponent : public Component {
public:
    /// Added to the object when it has none.
    [[nodiscard]] RectTransform& Rect() const { return Object().GetOrAdd<RectTransform>(); }

protected:
    // For `Arrange`, in which the getters of a rectangle would start the layout all over again.

    [[nodiscard]] static Rect2 CurrentRect(const RectTransform& rect) { return rect.CurrentRect(); }
    [[nodiscard]] Rect2 CurrentWorldRect() const { return Rect().CurrentWorldRect(); }

    /// Lets the child lay itself out, and returns the size that it comes to.
    static Vec2 Measure(RectTransform& child);

    /// The active children that a layout may place.
    [[nodiscard]] std::vector<RectTransform*> ChildrenInLayout() const;

private:
    friend class RectTransform;
    friend class UiTree;

    /// Sizes and places this object or its children. Called whenever the layout is needed, even
    /// when disabled.
    virtual void Arrange() {}

    /// Changes what holds for this object and all below it. Called even when disabled.
    virtual void PassDown(UiState& /*state*/) const {}
};

} // namespace engine
