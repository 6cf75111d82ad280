/*
 * Merges the world boxes of the meshes under an object. One helper does the work, and the box it
 * starts from decides the result: none gives the meshes' own box, a zero one makes the result
 * reach the origin.
 */
#include "highway/road/Vexar_GetBounds.h"

#include <optional>

#include "engine/render/MeshRenderer.h"

namespace highway {

using engine::Bounds;
using engine::LayerMask;

namespace {

/// `bounds` grown around the meshes on `layers`; with none to start from, the meshes' own box.
Bounds Around(engine::SceneObject& object, std::optional<Bounds> bounds,
              LayerMask layers = LayerMask::All()) {
    for (const auto* renderer : object.GetAllInChildren<engine::MeshRenderer>()) {
        if (layers.Contains(renderer->Object().GetLayer())) {
            bounds = bounds.value_or(renderer->WorldBounds());
            bounds->Encapsulate(renderer->WorldBounds());
        }
    }
    return bounds.value_or(Bounds{});
}

} // namespace

engine::Vec3 Vexar_GetBounds::GetBoundsCenter(engine::SceneObject& object) {
    return Around(object, std::nullopt).Center();
}

engine::Vec3 Vexar_GetBounds::GetBoundsSize(engine::SceneObject& object) {
    // A mesh from z = 10 to z = 14 gives a depth of 14 here and not 4, because the zero box at the
    // origin is grown to reach it.
    return Around(object, Bounds{}).Size();
}

Bounds Vexar_GetBounds::GetBounds(engine::SceneObject& object) {
    return Around(object, Bounds{}, ~LayerMask::Of({"Ignore Raycast"}));
}

bool Vexar_BoundsExtension::ContainBounds(const engine::SceneObject& object, const Bounds& bounds,
                                          const Bounds& target) {
    // A single point decides, so the answer for two partly overlapping boxes depends on where the
    // object stands.
    return bounds.Contains(target.ClosestPoint(object.Position()));
}

} // namespace highway
