/*
 * Helpers that reset an object's local pose, destroy or rehome its children, and measure the
 * meshes below it. The loops over children run from the last index down. The bounds functions
 * share one helper that grows a box mesh by mesh; for a single object the box starts at the
 * object's own position, so without meshes it has no size and sits there.
 */
#include "core/helpers/TransformExtension.h"

#include "engine/render/MeshRenderer.h"

namespace core::TransformExtension {

using engine::Bounds;
using engine::SceneObject;

namespace {

void EncloseMeshes(Bounds& bounds, SceneObject& transform) {
    for (const auto* renderer : transform.GetAllInChildren<engine::MeshRenderer>()) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
}

} // namespace

void Reset(SceneObject& transform) {
    ResetPosition(transform);
    ResetRotation(transform);
    ResetScale(transform);
}

void ResetPosition(SceneObject& transform) {
    transform.SetLocalPosition({});
}

void ResetRotation(SceneObject& transform) {
    transform.SetLocalRotation(engine::Quat());
}

void ResetScale(SceneObject& transform) {
    transform.SetLocalScale({1, 1, 1});
}

void DestroyAllChildren(SceneObject& transform, int startFrom) {
    // A negative `startFrom` counts as 0. With five children and `startFrom` 2, indices 4, 3 and 2
    // go and the first two stay.
    for (int i = transform.ChildCount() - 1; i >= std::max(startFrom, 0); --i) {
        transform.Child(i).Destroy();
    }
}

void DestroyAllChildren(SceneObject& transform, const SceneObject& except) {
    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        // Compares addresses, so an `except` that is not a direct child spares nothing.
        if (&transform.Child(i) != &except) {
            transform.Child(i).Destroy();
        }
    }
}

void MoveAllChildren(SceneObject& transform, SceneObject& newParent) {
    // A list of its own, since SetParent changes the parent's children while the loop runs.
    const std::vector<SceneObject*> children = transform.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->SetParent(&newParent);
    }
}

Bounds CalculateBounds(SceneObject& transform) {
    const Bounds world = CalculateBounds2(transform);
    // Only the position is taken out: an object at x = 10 with a box centred on x = 12 gives a
    // centre of 2 and the same size.
    return Bounds::Around(world.Center() - transform.Position(), world.Size());
}

Bounds CalculateBounds2(SceneObject& transform) {
    Bounds bounds = Bounds::Around(transform.Position(), {});
    EncloseMeshes(bounds, transform);
    return bounds;
}

Bounds CalculateBounds(const std::vector<SceneObject*>& transforms) {
    Bounds bounds;
    for (SceneObject* transform : transforms) {
        EncloseMeshes(bounds, *transform);
    }
    return bounds;
}

Bounds TransformBounds(const SceneObject& transform, const Bounds& localBounds) {
    return localBounds.Transformed(transform.WorldMatrix());
}

} // namespace core::TransformExtension
