/*
 * Passes settings to the run's physics world and answers queries about its colliders. A query
 * first asks the world for the colliders near a bounding region, filtered by layer and trigger,
 * and then tests their shapes exactly. Casts use a region swept along their path, while overlaps
 * use the bounds of a probe shape that exists for that one call.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/world/PhysicsWorld.h"
#include "engine/physics/world/Shape.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

/// What an endless cast is cut to, in metres.
constexpr float LONGEST_CAST = 1e5F;

// Bounds may meet where the shapes do not, as at the corners around a sphere, so each candidate
// also has to pass the exact test.
std::vector<Collider*> Overlapping(const Shape& probe, LayerMask layers, Triggers triggers) {
    const PhysicsWorld& world = PerRun<PhysicsWorld>();

    std::vector<Collider*> colliders;
    for (const auto [collider, shape] : world.Near(probe.WorldBounds(), layers, triggers)) {
        if (world.Contacts().Overlap(probe, *shape)) {
            colliders.push_back(collider);
        }
    }
    return colliders;
}

} // namespace

Vec3 Physics::Gravity() {
    return PerRun<PhysicsWorld>().gravity;
}

void Physics::SetGravity(Vec3 gravity) {
    PerRun<PhysicsWorld>().gravity = gravity;
}

void Physics::DefineMaterial(const std::string& name, PhysicsMaterial material) {
    PerRun<PhysicsWorld>().materials[name] = material;
}

void Physics::IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    // Each layer has its own mask, so both are changed to give the same answer whichever layer is
    // looked up. With `a` equal to `b` the second pass changes nothing more.
    for (const auto& [layer, other] : {std::pair{a, b}, std::pair{b, a}}) {
        LayerMask& ignored = PerRun<PhysicsWorld>().ignoredLayers[layer.Index()];
        ignored = ignore ? ignored | LayerMask::Of(other) : ignored & ~LayerMask::Of(other);
    }
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask layers, Triggers triggers) {
    // The hits are sorted, so the first is the nearest.
    const auto hits = RaycastAll(origin, direction, maxDistance, layers, triggers);
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            LayerMask layers, Triggers triggers) {
    const Vec3 along = Normalized(direction);
    // An infinite length times a zero component would give NaN bounds. Infinity is cut to 100000 m
    // here, while a cast of 20 m stays as it is.
    const Bounds region = Swept({origin, origin}, along * std::min(maxDistance, LONGEST_CAST));

    std::vector<RaycastHit> hits;
    for (const auto [collider, shape] : PerRun<PhysicsWorld>().Near(region, layers, triggers)) {
        // Receives the uncut distance, as only the search region has to be finite.
        if (const auto hit = shape->Raycast(origin, along, maxDistance)) {
            hits.emplace_back(*hit).collider = collider;
        }
    }
    // Hits at equal distances keep the order in which the world gave them.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction,
                                           Quat rotation, float maxDistance, LayerMask layers,
                                           Triggers triggers) {
    const PhysicsWorld& world = PerRun<PhysicsWorld>();
    const Shape box({ShapeKind::Box, {}, halfExtents}, {center, rotation});
    // Holds the direction and the length together: a cast of 5 m along {0, 0, 2} gives {0, 0, 5}.
    const Vec3 way = Normalized(direction) * std::min(maxDistance, LONGEST_CAST);

    std::optional<RaycastHit> nearest;
    for (const auto [collider, shape] :
         world.Near(Swept(box.WorldBounds(), way), layers, triggers)) {
        const auto hit = box.Sweep(way, *shape);
        // The overlap test comes last, so it runs only for a hit that would become the nearest. It
        // leaves out colliders that the box already overlaps at its start. On a tie the earlier
        // hit stays.
        if (hit && (!nearest || hit->distance < nearest->distance) &&
            !world.Contacts().Overlap(box, *shape)) {
            nearest = hit;
            nearest->collider = collider;
        }
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                              Triggers triggers) {
    return Overlapping(Shape({ShapeKind::Sphere, {}, Vec3{radius}}, {center}), layers, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                           LayerMask layers, Triggers triggers) {
    return Overlapping(Shape({ShapeKind::Box, {}, halfExtents}, {center, rotation}), layers,
                       triggers);
}

} // namespace engine
