/*
 * Helps layouts measure and pick the children they place.
 */
#include "engine/ui/UiComponent.h"

namespace engine {

Vec2 UiComponent::Measure(RectTransform& child) {
    // Must come first: a child that fits its content has its size only after this.
    child.Arrange();
    return child.CurrentRect().Size();
}

std::vector<RectTransform*> UiComponent::ChildrenInLayout() const {
    std::vector<RectTransform*> rects;
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->Get<RectTransform>();
        if (rect != nullptr && child->IsActiveSelf() && !rect->_ignoresLayout) {
            rects.push_back(rect);
        }
    }

    return rects;
}

} // namespace engine
