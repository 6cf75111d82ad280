/*
 * Runs the physics step and tells listeners what touched. Before a step the bodies' objects get
 * their true poses; Step then attaches and places the colliders, accelerates the bodies, finds and
 * solves overlaps, limits fast movers, advances the bodies and announces the contacts. The stages
 * communicate through each body's motion and through the values cached in each Solid, which
 * PlaceColliders refreshes and the later stages read, so their order matters. Two overlap lists,
 * swapped every step, tell new contacts from lasting and ended ones.
 */
#include "engine/physics/world/PhysicsWorld.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/world/Shape.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// A hit is let this far in, in metres, so that the next step is sure to find the contact.
constexpr float HIT_DEPTH = 0.05F;

enum class Stage { Enter, Stay, Exit };

// If the body that is found is inactive, the object counts as having none; the search does not go
// on further up.
Rigidbody* ActiveBodyAbove(const SceneObject& object) {
    Rigidbody* body = object.GetInParent<Rigidbody>();
    return body != nullptr && body->IsActiveAndEnabled() ? body : nullptr;
}

bool HearsTriggers(const ContactEvents* events) {
    return events != nullptr &&
           (events->OnTriggerEnter.HasListeners() || events->OnTriggerStay.HasListeners() ||
            events->OnTriggerExit.HasListeners());
}

// Whatever has no motion counts as standing still, kinematic bodies included.
Vec3 VelocityOf(const Motion* motion) {
    return motion != nullptr ? motion->velocity : Vec3{};
}

template <class Event>
const Event& EventOf(Stage stage, const Event& enter, const Event& stay, const Event& exit) {
    return stage == Stage::Enter ? enter : stage == Stage::Stay ? stay : exit;
}

void Tell(const ContactEvents* events, Stage stage, const Overlap& overlap, bool isFirst) {
    Collider* own = (isFirst ? overlap.first : overlap.second).collider.Get();
    Collider* other = (isFirst ? overlap.second : overlap.first).collider.Get();
    // If either collider is gone, neither side hears of the overlap.
    if (events == nullptr || own == nullptr || other == nullptr) {
        return;
    }

    if (overlap.isTrigger) {
        const auto& event =
            EventOf(stage, events->OnTriggerEnter, events->OnTriggerStay, events->OnTriggerExit);
        Guarded("Trigger", [&] { event.Invoke(*other); });
        return;
    }

    const auto& event =
        EventOf(stage, events->OnCollisionEnter, events->OnCollisionStay, events->OnCollisionExit);
    if (!event.HasListeners()) {
        return;
    }

    Collision collision{*other, *own};
    // On exit the overlap dates from an earlier step, so its contacts and impulse are left out.
    if (stage != Stage::Exit) {
        // An overlap is recorded as seen from its first side and is mirrored for the second. If
        // the second falls at (0, -3, 0) onto a resting first, the first hears that velocity and
        // the second hears (0, 3, 0).
        const float side = isFirst ? 1 : -1;
        collision.impulse = overlap.impulse * side;
        collision.relativeVelocity = overlap.relativeVelocity * side;
        for (const ContactPoint& contact : overlap.contacts) {
            collision.contacts.push_back({contact.point, contact.normal * side, contact.depth});
        }
    }
    Guarded("Collision", [&] { event.Invoke(collision); });
}

/// Any listener may destroy anything, so each handle is followed anew.
void TellAll(Stage stage, const Overlap& overlap) {
    Tell(overlap.first.collider.Get(), stage, overlap, true);
    Tell(overlap.first.body.Get(), stage, overlap, true);
    Tell(overlap.second.collider.Get(), stage, overlap, false);
    Tell(overlap.second.body.Get(), stage, overlap, false);
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::BeforePhysicsStep).Subscribe(this, [this] {
        for (Rigidbody* body : _bodies) {
            body->_pose.BeginStep(body->Object());
        }
    });
    runtime.On(Phase::Simulate).Subscribe(this, &PhysicsWorld::Step);
    runtime.On(Phase::AfterPhysics).Subscribe(this, [this] {
        for (Rigidbody* body : _bodies) {
            // Kinematic bodies and those without interpolation are shown at fraction 1, their
            // latest pose.
            const bool isBlended = body->IsInterpolated() && !body->IsKinematic();
            body->_pose.Show(body->Object(), isBlended ? Time::PhysicsFraction() : 1);
        }
    });
    // The remembered poses must move along with the objects; otherwise the next comparison would
    // take the shift for a teleport and discard the pose to blend from.
    runtime.OriginShifted.Subscribe(this, [this](Vec3 offset) {
        for (Rigidbody* body : _bodies) {
            body->_pose.Shift(offset);
        }
    });
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back(&body);
    _haveMembersChanged = true;
}

// Solids and wheels may still point at this body. The flag makes the next step look up all of them
// anew before any such pointer is followed.
void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(_bodies, &body);
    _haveMembersChanged = true;
}

void PhysicsWorld::Add(Collider& collider) {
    _solids.push_back({&collider});
    _haveMembersChanged = true;
}

// Needs no flag, because the other colliders keep their bodies.
void PhysicsWorld::Remove(Collider& collider) {
    std::erase_if(_solids, [&](const Solid& solid) { return solid.collider == &collider; });
}

void PhysicsWorld::Add(WheelCollider& wheel) {
    _wheels.push_back({&wheel});
    _haveMembersChanged = true;
}

void PhysicsWorld::Remove(WheelCollider& wheel) {
    std::erase_if(_wheels, [&](const Wheel& listed) { return listed.collider == &wheel; });
}

// Compares bounding boxes only, so a candidate may still miss the region. It asks for each
// collider's placed shape because the cached bounds date from the last step and were stretched
// along the motion there.
std::vector<PhysicsWorld::Candidate> PhysicsWorld::Near(const Bounds& region, LayerMask layers,
                                                        Triggers triggers) const {
    std::vector<Candidate> candidates;
    for (const Solid& solid : _solids) {
        Collider& collider = *solid.collider;
        const bool isWanted = layers.Contains(collider.Object().GetLayer()) &&
                              (!collider.isTrigger || triggers == Triggers::Include);
        if (isWanted && Meet(collider.PlacedShape().WorldBounds(), region)) {
            candidates.push_back({&collider, collider._shape.get()});
        }
    }
    return candidates;
}

// Visits each pair of colliders that may affect one another once, with the movable one first if
// there is one. Two colliders without bodies are never paired.
template <class Visit>
void PhysicsWorld::VisitPairs(Visit visit) const {
    for (auto one = _solids.begin(); one != _solids.end(); ++one) {
        if (one->body == nullptr) {
            continue;
        }

        const LayerMask ignored = ignoredLayers[one->layer.Index()];
        for (auto other = _solids.begin(); other != _solids.end(); ++other) {
            // Two colliders with bodies would come up twice, so the second time is skipped. One
            // without a body never takes the outer role and must be accepted wherever it stands:
            // in the order ground, A, B, the ground is visited from both A and B, but A and B meet
            // only once.
            const bool wasVisited = other->body != nullptr && other < one;
            if (wasVisited || other->body == one->body || !Meet(one->bounds, other->bounds) ||
                ignored.Contains(other->layer) || AreJoined(one->body, other->body)) {
                continue;
            }

            // A trigger pair counts only if exactly one side is a trigger and someone listens. A
            // solid pair needs a side that can move, so two kinematic bodies pass through each
            // other.
            const bool matters =
                one->isTrigger || other->isTrigger
                    ? one->isTrigger != other->isTrigger && (one->isHeard || other->isHeard)
                    : one->motion != nullptr || other->motion != nullptr;
            if (matters) {
                one->motion != nullptr ? visit(*one, *other) : visit(*other, *one);
            }
        }
    }
}

void PhysicsWorld::Step() {
    AttachToBodies();
    PlaceColliders();
    for (Rigidbody* body : _bodies) {
        MeasureHull(*body);
        Accelerate(*body);
    }

    // The previous overlaps become the ones to compare with. FindOverlap takes out those that go
    // on, and the rest are announced as ended.
    std::swap(_overlaps, _lastOverlaps);
    _overlaps.clear();
    VisitPairs([this](const Solid& first, const Solid& second) { FindOverlap(first, second); });
    // Solving comes after acceleration, so that it also corrects the speed gained from gravity and
    // tyres in this step. The sweep comes after solving because it needs the final velocities.
    _solver.Solve(_overlaps, LinkJoints());
    StopShortOfTunnelling();

    for (Rigidbody* body : _bodies) {
        if (!body->IsKinematic()) {
            body->Advance();
        }
    }
    // Comes last because listeners may add or destroy bodies and colliders, which would upset the
    // loops above.
    Announce();
}

void PhysicsWorld::AttachToBodies() {
    const bool haveMembersChanged = std::exchange(_haveMembersChanged, false);

    // Nothing tells of a new parent, so it is looked for where one is likely.
    for (Solid& solid : _solids) {
        const SceneObject& object = solid.collider->Object();
        // Evaluated for every solid, even when the result goes unused, so that the stored version
        // stays current.
        const bool hasMoved =
            std::exchange(solid.poseVersion, object.PoseVersion()) != object.PoseVersion();
        // The flag has to be tested first: after a removal, `solid.body` may point to a body that
        // is gone. Without a change of members, a solid that has a body checks its ancestry each
        // step, and one without a body searches only after it has moved.
        if (haveMembersChanged ||
            (solid.body != nullptr ? !object.IsChildOf(solid.body->Object()) : hasMoved)) {
            solid.body = ActiveBodyAbove(object);
        }
    }

    for (Wheel& wheel : _wheels) {
        const SceneObject& object = wheel.collider->Object();
        if (haveMembersChanged || wheel.body == nullptr ||
            !object.IsChildOf(wheel.body->Object())) {
            wheel.body = ActiveBodyAbove(object);
        }
    }
}

std::vector<Link> PhysicsWorld::LinkJoints() const {
    // A kinematic or inactive body yields null, which the solver treats as immovable ground.
    const auto motionOf = [](Rigidbody& body) {
        return body.IsActiveAndEnabled() && !body.IsKinematic() ? &body._motion : nullptr;
    };

    std::vector<Link> links;
    for (Joint* joint : _joints) {
        const SceneObject& own = joint->Object();
        Rigidbody* body = own.Get<Rigidbody>();
        if (body == nullptr || !joint->connectedBody) {
            continue;
        }

        const SceneObject& other = joint->connectedBody->Object();
        const Vec3 pivot = own.TransformPoint(joint->anchor);
        // The first pass records where the pivot and axes lie in the connected body's frame; later
        // passes measure drift against that. With the pivot at (2, 0, 0) and an unrotated,
        // unscaled body at (5, 0, 0), the stored anchor is (-3, 0, 0). If that body rises by 1,
        // its end of the link is at (2, 1, 0) and the solver closes the gap.
        if (!std::exchange(joint->_isPinned, true)) {
            joint->_connectedAnchor = other.InverseTransformPoint(pivot);
            joint->_connectedAxes = glm::conjugate(other.Rotation()) * own.Rotation();
        }

        const Link link{
            {motionOf(*body), pivot, own.Rotation()},
            {motionOf(*joint->connectedBody), other.TransformPoint(joint->_connectedAnchor),
             other.Rotation() * joint->_connectedAxes},
            joint->angularLimits * DEG_TO_RAD};
        if (link.first.motion != nullptr || link.second.motion != nullptr) {
            links.push_back(link);
        }
    }
    return links;
}

// The joint may sit on either body, so both directions are tried. VisitPairs drops such pairs,
// which lets joined bodies overlap without being pushed apart.
bool PhysicsWorld::AreJoined(const Rigidbody* first, const Rigidbody* second) const {
    const auto pins = [](const Joint& joint, const Rigidbody* own, const Rigidbody* other) {
        return joint.connectedBody == other && own != nullptr && &joint.Object() == &own->Object();
    };
    return std::ranges::any_of(_joints, [&](const Joint* joint) {
        return pins(*joint, first, second) || pins(*joint, second, first);
    });
}

// Relies on AttachToBodies having settled `solid.body`. A null motion marks a collider that
// contacts cannot move.
void PhysicsWorld::PlaceColliders() {
    for (Solid& solid : _solids) {
        const bool isMovable = solid.body != nullptr && !solid.body->IsKinematic();
        solid.motion = isMovable ? &solid.body->_motion : nullptr;
        solid.shape = &solid.collider->PlacedShape();
        solid.bounds = solid.shape->WorldBounds();
        solid.layer = solid.collider->Object().GetLayer();
        solid.isTrigger = solid.collider->isTrigger;
        solid.isHeard = HearsTriggers(solid.collider) || HearsTriggers(solid.body);
    }
}

// Encloses the body's solid colliders in its own unscaled frame. A body without any, or a
// kinematic one, whose solids have no motion, keeps its former hull.
void PhysicsWorld::MeasureHull(Rigidbody& body) const {
    const SceneObject& object = body.Object();
    std::optional<Bounds> hull;
    for (const Solid& solid : _solids) {
        if (solid.motion == &body._motion && !solid.isTrigger) {
            const Bounds bounds = solid.shape->BoundsIn(object.Position(), object.Rotation());
            hull = hull.value_or(bounds);
            hull->Encapsulate(bounds);
        }
    }

    // Dividing by the world scale turns an extent of -1 to 1 under a scale of 2 into -0.5 to 0.5.
    // A scale of zero on any axis would divide by zero, so the old hull stays.
    if (const Vec3 scale = object.WorldScale(); hull && scale.x * scale.y * scale.z != 0) {
        body._hull = {hull->min / scale, hull->max / scale};
    }
}

void PhysicsWorld::Accelerate(Rigidbody& body) {
    const Kick kick = body.BeginStep(gravity);

    _tyres.clear();
    for (const Wheel& wheel : _wheels) {
        if (wheel.body == &body) {
            _tyres.emplace_back(*wheel.collider, FindGround(wheel), body._motion);
        }
    }

    // Tyres are set up for a kinematic body too, but they do not drive it.
    if (!body.IsKinematic()) {
        Tyre::Roll(_tyres, body._motion, kick);
        body.Restrain();
    }
}

std::optional<RaycastHit> PhysicsWorld::FindGround(const Wheel& wheel) const {
    const SceneObject& mount = wheel.collider->Object();
    const Vec3 origin = mount.Position();
    const Vec3 down = -mount.Up();
    const LayerMask ignored = ignoredLayers[mount.GetLayer().Index()];
    // The ray reaches to the bottom of the wheel at full droop: 0.3 m of travel and a radius of
    // 0.5 m make 0.8 m.
    float reach = wheel.collider->suspensionDistance + wheel.collider->radius;
    const Bounds region = Swept({origin, origin}, down * reach);

    std::optional<RaycastHit> ground;
    for (const Solid& solid : _solids) {
        if (!Meet(solid.bounds, region) || solid.isTrigger || solid.body == wheel.body ||
            ignored.Contains(solid.layer)) {
            continue;
        }

        if (const auto hit = solid.shape->Raycast(origin, down, reach)) {
            ground = hit;
            ground->collider = solid.collider;
            // Each hit shortens the ray, so the nearest surface wins: after a hit at 0.7 m, one at
            // 0.75 m is out of reach.
            reach = hit->distance;
        }
    }
    return ground;
}

void PhysicsWorld::FindOverlap(const Solid& first, const Solid& second) {
    std::vector<ContactPoint> contacts = _finder.Find(*first.shape, *second.shape);
    if (contacts.empty()) {
        return;
    }

    const PhysicsMaterial one = MaterialOf(*first.collider);
    const PhysicsMaterial other = MaterialOf(*second.collider);
    // Friction and bounciness are averaged, so 0.4 and 0.8 give 0.6. The relative velocity is
    // taken before the solver runs, so listeners learn the speed of the impact and not what is
    // left of it.
    Overlap& overlap = _overlaps.emplace_back(Overlap{
        .first = {first.collider, first.body, first.motion},
        .second = {second.collider, second.body, second.motion},
        .isTrigger = first.isTrigger || second.isTrigger,
        .contacts = std::move(contacts),
        .material = {(one.friction + other.friction) / 2, (one.bounciness + other.bounciness) / 2},
        .relativeVelocity = VelocityOf(second.motion) - VelocityOf(first.motion),
    });

    // What is left of the last step's overlaps has ended.
    const auto last = std::ranges::find_if(_lastOverlaps, [&](const Overlap& earlier) {
        // If a collider has become a trigger or stopped being one, the old overlap ends and a new
        // one begins, since the two raise different events.
        return earlier.IsOf(first.collider, second.collider) &&
               earlier.isTrigger == overlap.isTrigger;
    });
    if (last != _lastOverlaps.end()) {
        overlap.isNew = false;
        // Last step's impulses give the solver its starting point for this contact.
        overlap.supports = std::move(last->supports);
        _lastOverlaps.erase(last);
    }
}

PhysicsMaterial PhysicsWorld::MaterialOf(const Collider& collider) const {
    const auto found = materials.find(collider.material);
    return found != materials.end() ? found->second : PhysicsMaterial{};
}

// Stretches the cached bounds over the whole path of this step, so that VisitPairs also yields
// colliders that would only meet on the way. Nothing later in the step may rely on the unstretched
// bounds; PlaceColliders restores them.
void PhysicsWorld::StopShortOfTunnelling() {
    for (Solid& solid : _solids) {
        solid.bounds = Swept(solid.bounds, VelocityOf(solid.motion) * Time::PhysicsStep());
    }
    VisitPairs([this](const Solid& first, const Solid& second) { Sweep(first, second); });
}

void PhysicsWorld::Sweep(const Solid& first, const Solid& second) const {
    // Treats the second shape as standing still and gives the first all of their relative
    // movement.
    const Vec3 way = (VelocityOf(first.motion) - VelocityOf(second.motion)) * Time::PhysicsStep();
    const float length = glm::length(way);
    const auto isThisPair = [&](const Overlap& overlap) {
        return overlap.IsOf(first.collider, second.collider);
    };
    // Pairs that already overlap were left to the solver. Moves of up to HIT_DEPTH are too short
    // to matter, and skipping them also keeps `length` from being zero below.
    if (first.isTrigger || second.isTrigger || first.shape->Kind() == ShapeKind::Mesh ||
        length <= HIT_DEPTH || std::ranges::any_of(_overlaps, isThisPair)) {
        return;
    }

    const auto hit = first.shape->Sweep(way, *second.shape);
    // How far the move leads straight into the surface. A grazing move sinks in no further than
    // HIT_DEPTH and is let through, which also keeps the division below away from zero.
    const float approach = hit ? -glm::dot(way, hit->normal) : 0;
    if (approach <= HIT_DEPTH) {
        return;
    }

    for (Motion* motion : {first.motion, second.motion}) {
        if (motion != nullptr) {
            // The way to the hit plus the part that sinks HIT_DEPTH into the surface. A head-on
            // move of 1 m towards a wall 0.4 m away gives 0.4 + 0.05 = 0.45 and ends 0.05 m
            // inside. Both bodies get the same share, so they meet where the sweep found them, and
            // the smallest share over all pairs wins.
            motion->travel =
                std::min(motion->travel, hit->distance / length + HIT_DEPTH / approach);
        }
    }
}

void PhysicsWorld::Announce() const {
    for (const Overlap& ended : _lastOverlaps) {
        TellAll(Stage::Exit, ended);
    }
    for (const Overlap& overlap : _overlaps) {
        TellAll(overlap.isNew ? Stage::Enter : Stage::Stay, overlap);
    }
}

} // namespace engine
