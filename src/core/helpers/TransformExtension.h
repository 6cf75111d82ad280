#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/SceneObject.h"

namespace core::TransformExtension {

// These reset the local pose.
void Reset(engine::SceneObject& transform);
void ResetPosition(engine::SceneObject& transform);
void ResetRotation(engine::SceneObject& transform);
void ResetScale(engine::SceneObject& transform);

/// Destroys, at the end of the frame, the children from the last down to index `startFrom`.
void DestroyAllChildren(engine::SceneObject& transform, int startFrom = 0);
void DestroyAllChildren(engine::SceneObject& transform, const engine::SceneObject& except);

/// The children keep their world poses and arrive in reverse order.
void MoveAllChildren(engine::SceneObject& transform, engine::SceneObject& newParent);

/// The world-aligned box around the object's position and the active meshes below it, with its
/// centre relative to that position.
[[nodiscard]] engine::Bounds CalculateBounds(engine::SceneObject& transform);

/// The same with its centre in world space.
[[nodiscard]] engine::Bounds CalculateBounds2(engine::SceneObject& transform);

/// The box around the world's origin and the active meshes below all of these.
[[nodiscard]] engine::Bounds CalculateBounds(const std::vector<engine::SceneObject*>& transforms);

/// The world-aligned box around a box in the object's space.
[[nodiscard]] engine::Bounds TransformBounds(const engine::SceneObject& transform,
                                             const engine::Bounds& localBounds);

} // namespace core::TransformExtension
