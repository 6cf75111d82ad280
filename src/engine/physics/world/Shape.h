#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/physics/Physics.h"

class btCollisionObject;

namespace engine {

class Mesh;

enum class ShapeKind { Sphere, Box, Mesh };

struct Geometry {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center;
    Vec3 halfExtents; ///< A sphere's are its radius.
    std::shared_ptr<const Mesh> mesh;

    bool operator==(const Geometry&) const = default;
};

struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};

    bool operator==(const Placement&) const = default;
};

[[nodiscard]] inline bool Meet(const Bounds& a, const Bounds& b) {
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x &&
           a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// All the space that `bounds` pass through on their way.
[[nodiscard]] inline Bounds Swept(const Bounds& bounds, Vec3 way) {
    return {bounds.min + glm::min(way, 0.0F), bounds.max + glm::max(way, 0.0F)};
}

using Triangle = std::array<Vec3, 3>;

/// A geometry at a place in the world. The hits that it returns name no collider.
class Shape {
public:
    Shape();
    Shape(const Geometry& geometry, const Placement& placement);
    ~Shape();

    /// Cheap when nothing has changed.
    void Place(const Geometry& geometry, const Placement& placement);

    [[nodiscard]] ShapeKind Kind() const { return _geometry.kind; }
    [[nodiscard]] Vec3 Center() const { return _center; }
    [[nodiscard]] Quat Rotation() const { return _placement.rotation; }
    [[nodiscard]] Vec3 HalfExtents() const { return _halfExtents; }
    [[nodiscard]] const Bounds& WorldBounds() const { return _bounds; }

    /// The box around it along the axes of another space, at the world's scale.
    [[nodiscard]] Bounds BoundsIn(Vec3 origin, Quat axes) const;

    /// `direction` has length 1.
    [[nodiscard]] std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                                    float maxDistance) const;

    /// Where this box or sphere, moved by `way`, first meets `target`.
    [[nodiscard]] std::optional<RaycastHit> Sweep(Vec3 way, const Shape& target) const;

    /// Visits, in world space, those triangles of a mesh that may reach into `other`.
    void VisitTrianglesNear(const Shape& other,
                            const std::function<void(const Triangle&)>& visit) const;

    [[nodiscard]] btCollisionObject& BulletObject() const;

private:
    struct Native;

    void Build();
    void BuildMesh();

    /// In the shape's own space.
    [[nodiscard]] std::optional<RaycastHit> RaycastMesh(Vec3 origin, Vec3 direction,
                                                        float maxDistance) const;

    Geometry _geometry;
    Placement _placement;
    Vec3 _center;
    Vec3 _halfExtents;
    Bounds _localBounds;
    Bounds _bounds;
    std::unique_ptr<Native> _native;
};

} // namespace engine
