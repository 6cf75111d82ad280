#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

namespace engine {

class Canvas;

/// An active UI object, laid out.
struct UiNode {
    SceneObject* object = nullptr;

    /// In the object's own space, and its upright bounds in canvas units.
    Rect2 rect;
    Rect2 bounds;

    UiState state;

    [[nodiscard]] Rect2 VisibleBounds() const { return bounds.Intersection(state.clip); }
};

/// The canvases of a run, in the order of their creation; see `PerRun`.
struct CanvasList {
    std::vector<Handle<Canvas>> canvases;
};

/// All UI as it stands at this moment, from back to front. Good until the tree is next changed.
class UiTree {
public:
    UiTree();

    [[nodiscard]] const std::vector<UiNode>& Nodes() const { return _nodes; }

    /// The topmost object that stops a touch at a point of the canvas, or null.
    [[nodiscard]] SceneObject* HitTest(Vec2 point) const;

private:
    void Collect(SceneObject& object, UiState state);

    std::vector<UiNode> _nodes;
};

/// The enabled components of an object that are a `Handler`.
template <class Handler>
[[nodiscard]] std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> handlers;
    for (Component* component : object.GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler != nullptr && component->IsActiveAndEnabled()) {
            handlers.push_back(handler);
        }
    }

    return handlers;
}

/// The nearest object from `object` upwards that has an enabled `Handler`, or null.
template <class Handler>
[[nodiscard]] SceneObject* NearestWith(SceneObject* object) {
    while (object != nullptr && HandlersOn<Handler>(*object).empty()) {
        object = object->Parent();
    }

    return object;
}

} // namespace engine
