#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/physics/world/ContactFinder.h"
#include "engine/physics/world/ContactSolver.h"
#include "engine/physics/world/Tyre.h"

namespace engine {

class Joint;

/// The run's active bodies, colliders and wheels, and the step that moves them. A scene holds a few
/// dozen colliders, so they are simply all compared by their bounds.
class PhysicsWorld final : public Owner {
public:
    struct Candidate {
        Collider* collider;
        const Shape* shape;
    };

    PhysicsWorld();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);
    void Add(Joint& joint) { _joints.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(_joints, &joint); }

    /// The colliders whose bounds reach into `region`.
    [[nodiscard]] std::vector<Candidate> Near(const Bounds& region, LayerMask layers,
                                              Triggers triggers) const;

    [[nodiscard]] const ContactFinder& Contacts() const { return _finder; }

    Vec3 gravity{0, -9.81F, 0};
    std::map<std::string, PhysicsMaterial> materials;

    /// For each layer, those that it passes through.
    std::array<LayerMask, Layer::COUNT> ignoredLayers;

private:
    /// A collider with what a step needs to know of it.
    struct Solid {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        std::uint32_t poseVersion = 0;
        Motion* motion = nullptr;
        const Shape* shape = nullptr;
        Bounds bounds;
        Layer layer;
        bool isTrigger = false;
        bool isHeard = false; ///< Whether anyone listens to its trigger events.
    };

    struct Wheel {
        WheelCollider* collider = nullptr;
        Rigidbody* body = nullptr;
    };

    void Step();
    void AttachToBodies();
    void PlaceColliders();
    void MeasureHull(Rigidbody& body) const;
    void Accelerate(Rigidbody& body);
    [[nodiscard]] std::optional<RaycastHit> FindGround(const Wheel& wheel) const;

    [[nodiscard]] std::vector<Link> LinkJoints() const;
    [[nodiscard]] bool AreJoined(const Rigidbody* first, const Rigidbody* second) const;

    /// Calls `visit` for the pairs whose bounds meet and that may affect each other. If only one of
    /// the two can be moved, it comes first.
    template <class Visit>
    void VisitPairs(Visit visit) const;
    void FindOverlap(const Solid& first, const Solid& second);
    [[nodiscard]] PhysicsMaterial MaterialOf(const Collider& collider) const;

    void StopShortOfTunnelling();
    void Sweep(const Solid& first, const Solid& second) const;
    void Announce() const;

    std::vector<Rigidbody*> _bodies;
    std::vector<Solid> _solids;
    std::vector<Wheel> _wheels;
    std::vector<Joint*> _joints;
    bool _haveMembersChanged = false;

    std::vector<Overlap> _overlaps;
    std::vector<Overlap> _lastOverlaps;
    std::vector<Tyre> _tyres;
    ContactFinder _finder;
    ContactSolver _solver;
};

} // namespace engine
