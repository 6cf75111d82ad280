/*
 * Keeps a collider listed in the run's physics world while it is enabled, and turns its fields
 * into a placed shape on demand.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/physics/world/Shape.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Collider::Collider() : _shape(std::make_unique<Shape>()) {}

// Defined here because `Shape` is incomplete in the header.
Collider::~Collider() = default;

Rigidbody* Collider::AttachedRigidbody() const {
    return Object().GetInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    return PlacedShape().WorldBounds();
}

void Collider::OnEnable() {
    PerRun<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    PerRun<PhysicsWorld>().Remove(*this);
}

const Shape& Collider::PlacedShape() const {
    // Placed anew at each request, so no setter has to report a changed field or pose.
    _shape->Place(LocalGeometry(),
                  {Object().Position(), Object().Rotation(), Object().WorldScale()});
    return *_shape;
}

Geometry BoxCollider::LocalGeometry() const {
    // Geometry takes half extents: a size of 1 becomes 0.5 either way from the centre.
    return {ShapeKind::Box, center, size / 2.0F};
}

Geometry SphereCollider::LocalGeometry() const {
    return {ShapeKind::Sphere, center, Vec3{radius}};
}

Geometry MeshCollider::LocalGeometry() const {
    return {.kind = ShapeKind::Mesh, .mesh = mesh};
}

} // namespace engine
