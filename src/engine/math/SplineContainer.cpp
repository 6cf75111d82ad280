/*
 * Answers in world space what the spline knows in its object's space, converting through the
 * object's transform at every call.
 */
#include "engine/math/SplineContainer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Vec3 SplineContainer::Position(float t) const {
    return Object().TransformPoint(spline.Position(t));
}

Vec3 SplineContainer::Tangent(float t) const {
    return Normalized(Object().TransformDirection(spline.Tangent(t) * Object().WorldScale()));
}

Spline::Nearest SplineContainer::NearestPoint(Vec3 point) const {
    const float t = spline.NearestPoint(Object().InverseTransformPoint(point)).t;
    // Measured anew in the world, because the object's scale alters distances.
    const Vec3 position = Position(t);
    return {position, t, glm::distance(point, position)};
}

} // namespace engine
