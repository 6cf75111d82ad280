#pragma once

#include <memory>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

namespace engine {

class Mesh;
class Rigidbody;
class Shape;
struct Geometry;

/// A volume that bodies hit and queries find, on its object's layer and at its object's scale. It
/// is part of the nearest Rigidbody on or above its object, and without one stands still.
class Collider : public Component, public ContactEvents {
public:
    Collider();
    ~Collider() override;

    /// The body that it is part of, or null.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;

    [[nodiscard]] Bounds WorldBounds() const;

    /// A trigger stops nothing and reports the solid colliders inside it. One of the two must be
    /// part of a body.
    bool isTrigger = false;

    /// The name of a physics material; see Physics::DefineMaterial.
    std::string material;

private:
    friend class PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;

    /// In the object's own space.
    [[nodiscard]] virtual Geometry LocalGeometry() const = 0;

    /// The shape, brought up to date with the fields and the object's pose.
    const Shape& PlacedShape() const;

    std::unique_ptr<Shape> _shape;
};

class BoxCollider final : public Collider {
public:
    Vec3 center;
    Vec3 size{1, 1, 1};

private:
    [[nodiscard]] Geometry LocalGeometry() const override;
};

class SphereCollider final : public Collider {
public:
    Vec3 center;
    float radius = 0.5F;

private:
    [[nodiscard]] Geometry LocalGeometry() const override;
};

/// The outer faces of a mesh, for ground and walls. Two of these never touch each other.
class MeshCollider final : public Collider {
public:
    /// Read when it is first used: to change the shape, assign another mesh.
    std::shared_ptr<const Mesh> mesh;

private:
    [[nodiscard]] Geometry LocalGeometry() const override;
};

} // namespace engine
