/*
 * Keeps one sphere, box or triangle mesh at a place in the world and answers ray, sweep and
 * triangle queries against it. Place feeds the rest: it rebuilds the Bullet objects when geometry
 * or scale change and otherwise just moves them, refreshing the centre and bounds. Rays are turned
 * into the shape's own space, where spheres and boxes are solved by formula and meshes through a
 * Bullet tree. A default-constructed shape holds no Bullet objects, so Place must run before
 * sweeps, mesh queries or BulletObject.
 */
#include "engine/physics/world/Shape.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/world/Bullet.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// Keeps the thinnest shapes solvable, in metres.
constexpr float MIN_HALF_EXTENT = 1e-3F;

// Goes along the ray to the point nearest the centre, then back by half the chord. With radius 1,
// origin (0, 0, -3) and direction (0, 0, 1), toNearest is 3, the half chord 1 and the distance 2.
// From inside the sphere the distance is negative, which Raycast turns into a miss.
std::optional<RaycastHit> RaycastSphere(float radius, Vec3 origin, Vec3 direction) {
    const float toNearest = -glm::dot(origin, direction);
    const float squaredHalfChord = radius * radius - SquaredLength(origin + direction * toNearest);
    if (squaredHalfChord < 0) {
        return std::nullopt;
    }

    const float distance = toNearest - std::sqrt(squaredHalfChord);
    return RaycastHit{.normal = (origin + direction * distance) / radius, .distance = distance};
}

// Cuts the ray with the three pairs of faces: it is inside the box between the last near face and
// the first far face. With half extents 1, a ray from x = -3 along +x enters at 2 and leaves at 4.
std::optional<RaycastHit> RaycastBox(Vec3 halfExtents, Vec3 origin, Vec3 direction) {
    RaycastHit entry{.distance = -INFINITY};
    float exit = INFINITY;

    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces would divide by zero. It either misses outright or lies
        // between them, and then this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfExtents[axis]) {
                return std::nullopt;
            }
            continue;
        }

        const float side = -Sign(direction[axis]);
        const float toNearFace = (side * halfExtents[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * halfExtents[axis] - origin[axis]) / direction[axis]);
        if (toNearFace > entry.distance) {
            entry = {.distance = toNearFace};
            entry.normal[axis] = side;
        }
    }
    return entry.distance <= exit ? std::optional{entry} : std::nullopt;
}

// The value that reportHit returns becomes Bullet's new limit, so later triangles are reported
// only if nearer, and the last normal stored is the nearest one's.
struct NearestTriangle final : btTriangleRaycastCallback {
    NearestTriangle(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

struct TriangleVisitor final : btTriangleCallback {
    TriangleVisitor(const btTransform& toWorld, const std::function<void(const Triangle&)>& visit)
        : toWorld(toWorld), visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        visit({FromBullet(toWorld * corners[0]), FromBullet(toWorld * corners[1]),
               FromBullet(toWorld * corners[2])});
    }

    const btTransform& toWorld;
    const std::function<void(const Triangle&)>& visit;
};

} // namespace

// The tree reads from `triangles` without owning them, so they are declared first and destroyed
// last.
struct Shape::Native {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;

    /// The same as `shape`, if that is a mesh with any triangles.
    btBvhTriangleMeshShape* tree = nullptr;

    btCollisionObject object;
};

Shape::Shape() = default;

Shape::Shape(const Geometry& geometry, const Placement& placement) {
    Place(geometry, placement);
}

Shape::~Shape() = default;

void Shape::Place(const Geometry& geometry, const Placement& placement) {
    // Scale is baked into the built shapes, so a new scale needs a rebuild, while position and
    // rotation do not. Meshes compare by pointer.
    const bool isBuilt = _native && geometry == _geometry && placement.scale == _placement.scale;
    if (isBuilt && placement == _placement) {
        return;
    }

    // Must come before Build, which reads the scale from it.
    _placement = placement;
    if (!isBuilt) {
        _geometry = geometry;
        Build();
    }

    _center = placement.position + placement.rotation * (geometry.center * placement.scale);
    _bounds = BoundsIn({}, {});
    _native->object.setWorldTransform(ToBullet(_center, placement.rotation));
}

Bounds Shape::BoundsIn(Vec3 origin, Quat axes) const {
    const Quat intoSpace = glm::conjugate(axes);
    Mat4 matrix = Kind() == ShapeKind::Sphere ? Mat4{1} : glm::mat4_cast(intoSpace * Rotation());
    matrix[3] = {intoSpace * (_center - origin), 1};
    return _localBounds.Transformed(matrix);
}

std::optional<RaycastHit> Shape::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    // This change of space holds no scale, so the distance that comes out of it is valid in the
    // world too.
    const Vec3 from = glm::conjugate(Rotation()) * (origin - _center);
    const Vec3 along = glm::conjugate(Rotation()) * direction;

    auto hit = Kind() == ShapeKind::Sphere ? RaycastSphere(_halfExtents.x, from, along)
               : Kind() == ShapeKind::Box  ? RaycastBox(_halfExtents, from, along)
                                           : RaycastMesh(from, along, maxDistance);
    if (!hit || hit->distance < 0 || hit->distance > maxDistance) {
        return std::nullopt;
    }

    hit->point = origin + direction * hit->distance;
    hit->normal = Rotation() * hit->normal;
    return hit;
}

std::optional<RaycastHit> Shape::Sweep(Vec3 way, const Shape& target) const {
    // Measured from this shape's centre, which keeps the numbers small far from the origin.
    const btTransform from = ToBullet({}, Rotation());
    const btTransform to = ToBullet(way, Rotation());
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    // The cast holds for spheres and boxes; a mesh cannot be the moving shape.
    btCollisionWorld::objectQuerySingle(
        static_cast<const btConvexShape*>(_native->shape.get()), from, to, &target.BulletObject(),
        target._native->shape.get(), ToBullet(target._center - _center, target.Rotation()), result,
        0);

    if (!result.hasHit()) {
        return std::nullopt;
    }
    return RaycastHit{.point = _center + FromBullet(result.m_hitPointWorld),
                      .normal = FromBullet(result.m_hitNormalWorld),
                      .distance = result.m_closestHitFraction * glm::length(way)};
}

void Shape::VisitTrianglesNear(const Shape& other,
                               const std::function<void(const Triangle&)>& visit) const {
    if (_native->tree != nullptr) {
        const Bounds region = other.BoundsIn(_center, Rotation());
        TriangleVisitor visitor(_native->object.getWorldTransform(), visit);
        _native->tree->processAllTriangles(&visitor, ToBullet(region.min), ToBullet(region.max));
    }
}

// Place replaces the object when it rebuilds, so the reference must not be kept across a change of
// geometry or scale.
btCollisionObject& Shape::BulletObject() const {
    return _native->object;
}

void Shape::Build() {
    _native = std::make_unique<Native>();

    const Vec3 size = glm::abs(_geometry.halfExtents * _placement.scale);
    // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, 1)
    // becomes 1.
    _halfExtents = Kind() == ShapeKind::Sphere ? Vec3{std::max({size.x, size.y, size.z})} : size;
    _halfExtents = glm::max(_halfExtents, MIN_HALF_EXTENT);
    _localBounds = {-_halfExtents, _halfExtents};

    if (Kind() == ShapeKind::Sphere) {
        _native->shape = std::make_unique<btSphereShape>(_halfExtents.x);
    } else if (Kind() == ShapeKind::Box) {
        _native->shape = std::make_unique<btBoxShape>(ToBullet(_halfExtents));
    } else if (_geometry.mesh && !_geometry.mesh->Data().indices.empty()) {
        BuildMesh();
    } else {
        // A mesh without triangles still gives the object a shape, but `tree` stays null and the
        // mesh queries find nothing.
        _native->shape = std::make_unique<btEmptyShape>();
    }
    _native->object.setCollisionShape(_native->shape.get());
}

void Shape::BuildMesh() {
    const MeshData& data = _geometry.mesh->Data();
    const Vec3 scale = _placement.scale;
    const auto corner = [&](std::size_t index) {
        return ToBullet(data.positions[data.indices[index]] * scale);
    };

    // A mirrored mesh would be inside out.
    const std::size_t swap = scale.x * scale.y * scale.z < 0 ? 1 : 0;
    _native->triangles = std::make_unique<btTriangleMesh>();
    for (std::size_t first = 0; first + 2 < data.indices.size(); first += 3) {
        // With an odd number of negative axes, corners 0, 1, 2 go in as 0, 2, 1, which keeps the
        // front faces outward for the ray's back-face filter.
        _native->triangles->addTriangle(corner(first), corner(first + 1 + swap),
                                        corner(first + 2 - swap));
    }

    auto tree = std::make_unique<btBvhTriangleMeshShape>(_native->triangles.get(), true);
    _localBounds = {FromBullet(tree->getLocalAabbMin()), FromBullet(tree->getLocalAabbMax())};
    _native->tree = tree.get();
    _native->shape = std::move(tree);
}

std::optional<RaycastHit> Shape::RaycastMesh(Vec3 origin, Vec3 direction, float maxDistance) const {
    if (_native->tree == nullptr) {
        return std::nullopt;
    }

    // An endless ray needs to reach no farther than the mesh does.
    const float farthest =
        glm::distance(origin, _localBounds.Center()) + glm::length(_localBounds.Size());
    // From 10 m off the centre of a mesh with a 4 m diagonal, 14 m is enough. An infinite length
    // would leave the ray without a usable end point.
    const float length = std::min(maxDistance, farthest);

    NearestTriangle nearest(ToBullet(origin), ToBullet(origin + direction * length));
    _native->tree->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) {
        return std::nullopt;
    }
    return RaycastHit{.normal = *nearest.normal, .distance = nearest.m_hitFraction * length};
}

} // namespace engine
