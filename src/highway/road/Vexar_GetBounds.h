#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/SceneObject.h"

namespace highway {

/// World-space boxes around the active meshes on and below an object.
struct Vexar_GetBounds {
    /// Zero when there are no meshes.
    [[nodiscard]] static engine::Vec3 GetBoundsCenter(engine::SceneObject& object);

    /// Of a box that also holds the world's origin.
    [[nodiscard]] static engine::Vec3 GetBoundsSize(engine::SceneObject& object);

    /// Holds the world's origin too, and leaves out what is on the layer that rays ignore.
    [[nodiscard]] static engine::Bounds GetBounds(engine::SceneObject& object);
};

struct Vexar_BoundsExtension {
    /// Whether `bounds` holds the point of `target` that is nearest to `object`.
    [[nodiscard]] static bool ContainBounds(const engine::SceneObject& object,
                                            const engine::Bounds& bounds,
                                            const engine::Bounds& target);
};

} // namespace highway
