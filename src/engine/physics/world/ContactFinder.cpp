#include "engine/physics/world/ContactFinder.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <boost/container/static_vector.hpp>
#include <btBulletCollisionCommon.h>

#include "engine/math/Clipping.h"
#include "engine/physics/world/Bullet.h"
#include "engine/physics/world/Shape.h"

namespace engine {
namespace {

/// Pairs are tested one at a time, so Bullet needs hardly any of its pools.
constexpr int POOL_SIZE = 16;

/// Each of a box's six faces adds a corner to a triangle that it cuts; rounding may add more.
using Polygon = boost::container::static_vector<Vec3, 24>;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = POOL_SIZE;
    info.m_defaultMaxCollisionAlgorithmPoolSize = POOL_SIZE;
    return info;
}

struct ContactCollector final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* onA, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= 0) {
            const float side = onA->getCollisionObject() == first ? 1 : -1;
            contacts.push_back({FromBullet(point.getPositionWorldOnB()),
                                FromBullet(point.m_normalWorldOnB) * side, -point.getDistance()});
        }
        return 0;
    }

    const btCollisionObject* first = nullptr;
    std::vector<ContactPoint> contacts;
};

struct BoxContactCollector final : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}

    void addContactPoint(const btVector3& normal, const btVector3& point,
                         btScalar distance) override {
        contacts.push_back({FromBullet(point), FromBullet(normal), -distance});
    }

    std::vector<ContactPoint> contacts;
};

/// Bullet's general test finds a single point, on which a box cannot rest.
std::vector<ContactPoint> FindBetweenBoxes(const btCollisionObject& a, const btCollisionObject& b) {
    btDiscreteCollisionDetectorInterface::ClosestPointInput poses;
    poses.m_transformA = a.getWorldTransform();
    poses.m_transformB = b.getWorldTransform();

    BoxContactCollector collector;
    btBoxBoxDetector(static_cast<const btBoxShape*>(a.getCollisionShape()),
                     static_cast<const btBoxShape*>(b.getCollisionShape()))
        .getClosestPoints(poses, collector, nullptr);
    return std::move(collector.contacts);
}

/// Bullet finds one point for each triangle and trips a sliding box on the edges between them. This
/// takes the whole patch that lies inside the box, and pushes only along the triangle's normal.
void AddBoxContacts(const Shape& box, const Triangle& triangle,
                    std::vector<ContactPoint>& contacts) {
    const Vec3 half = box.HalfExtents();
    Polygon patch;
    for (const Vec3& corner : triangle) {
        patch.push_back(glm::conjugate(box.Rotation()) * (corner - box.Center()));
    }

    const Vec3 normal = Normalized(glm::cross(patch[1] - patch[0], patch[2] - patch[0]));
    const float height = -glm::dot(normal, patch[0]);
    const float depth = glm::dot(half, glm::abs(normal)) - height;
    if (height <= 0 || depth < 0) {
        return;
    }

    // The box's face that looks most at the triangle.
    const Vec3 lean = glm::abs(normal);
    const int facing = lean.x > std::max(lean.y, lean.z) ? 0 : lean.y > lean.z ? 1 : 2;

    // A triangle that the box has only just met from the side is left to its neighbours.
    const Vec3 overlap = glm::min(half - glm::min(glm::min(patch[0], patch[1]), patch[2]),
                                  half + glm::max(glm::max(patch[0], patch[1]), patch[2]));
    if (std::min(overlap[(facing + 1) % 3], overlap[(facing + 2) % 3]) < depth) {
        return;
    }

    for (int axis = 0; axis < 3; ++axis) {
        patch = Clipped(Clipped(patch, axis, 1, half[axis]), axis, -1, half[axis]);
    }
    for (const Vec3& point : patch) {
        const float sunk = half[facing] + Sign(normal[facing]) * point[facing];
        contacts.push_back({box.Center() + box.Rotation() * point, box.Rotation() * normal,
                            std::min(sunk, depth)});
    }
}

} // namespace

struct ContactFinder::Native {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

ContactFinder::ContactFinder() : _native(std::make_unique<Native>()) {}

ContactFinder::~ContactFinder() = default;

std::vector<ContactPoint> ContactFinder::Find(const Shape& a, const Shape& b) const {
    std::vector<ContactPoint> contacts;

    if (a.Kind() > b.Kind()) {
        contacts = Find(b, a);
        for (ContactPoint& contact : contacts) {
            contact.normal = -contact.normal;
        }
    } else if (a.Kind() == ShapeKind::Box && b.Kind() == ShapeKind::Mesh) {
        b.VisitTrianglesNear(a, [&](const Triangle& face) { AddBoxContacts(a, face, contacts); });
    } else if (a.Kind() == ShapeKind::Box) {
        contacts = FindBetweenBoxes(a.BulletObject(), b.BulletObject());
    } else if (a.Kind() == ShapeKind::Sphere) {
        ContactCollector collector;
        collector.first = &a.BulletObject();
        _native->world.contactPairTest(&a.BulletObject(), &b.BulletObject(), collector);
        contacts = std::move(collector.contacts);
    }
    return contacts;
}

bool ContactFinder::Overlap(const Shape& a, const Shape& b) const {
    // The commonest query needs no contact points.
    if (a.Kind() == ShapeKind::Sphere && b.Kind() == ShapeKind::Box) {
        const Vec3 center = glm::conjugate(b.Rotation()) * (a.Center() - b.Center());
        const Vec3 nearest = glm::clamp(center, -b.HalfExtents(), b.HalfExtents());
        return glm::distance(center, nearest) <= a.HalfExtents().x;
    }
    return !Find(a, b).empty();
}

} // namespace engine
