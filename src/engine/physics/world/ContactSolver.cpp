/*
 * Copies the motions and solid overlaps of one step into pooled Bullet bodies and manifolds, runs
 * Bullet's impulse solver on them together with the joints, and copies velocities, pushes and
 * impulses back. Pool entries are paired with the step's motions and solids by index. The pools
 * grow but do not shrink, so entries past the current counts are leftovers of earlier steps and
 * must not reach the solver.
 */
#include "engine/physics/world/ContactSolver.h"

#include <deque>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/world/Bullet.h"
#include "engine/physics/world/Motion.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Resting bodies stay this deep in each other, in metres, so that their contact does not flicker.
constexpr float RESTING_DEPTH = 0.004F;

/// Contact points that are closer than this, in metres, count as the same point.
constexpr float SAME_POINT_DISTANCE = 0.02F;

/// Slower hits do not bounce, in m/s.
constexpr float MIN_BOUNCE_SPEED = 1;

// The solver stops iterating early once a pass leaves an error no larger than this.
constexpr float SETTLED_RESIDUAL = 1e-7F;

btContactSolverInfo Settings() {
    btContactSolverInfo settings;
    settings.m_linearSlop = RESTING_DEPTH;
    settings.m_restitutionVelocityThreshold = MIN_BOUNCE_SPEED;
    settings.m_leastSquaresResidualThreshold = SETTLED_RESIDUAL;

    // Overlap is undone by moving the bodies, never by throwing them apart, and without turning
    // them, which might break their constraints.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_splitImpulseTurnErp = 0;
    return settings;
}

void Load(btRigidBody& body, const Motion& motion) {
    // A new Bullet body has gyroscopic forces switched on; clearing the flags keeps the solver
    // from adding them to the spin.
    body.setFlags(0);
    body.setMassProps(1 / motion.inverseMass, {1, 1, 1});
    // Has to follow setMassProps, which overwrites the inertia, and to precede the transform,
    // whose setter derives the world-space inertia from it.
    body.setInvInertiaDiagLocal(ToBullet(motion.localInverseInertia));
    body.setLinearFactor(ToBullet(motion.freeAxes));
    body.setCenterOfMassTransform(ToBullet(motion.center, motion.rotation));
    body.setLinearVelocity(ToBullet(motion.velocity));
    body.setAngularVelocity(ToBullet(motion.spin));
}

void Store(const btRigidBody& body, Motion& motion) {
    motion.velocity = FromBullet(body.getLinearVelocity());
    motion.spin = FromBullet(body.getAngularVelocity());
    // The solver shifts a body only to undo overlap and does not move it along its velocity, so
    // any change of its centre is the push.
    motion.push = FromBullet(body.getCenterOfMassPosition()) - motion.center;
}

/// A manifold keeps the four points that span the most.
void Load(btPersistentManifold& manifold, const Overlap& overlap) {
    // Needs a motion on the first side, which PhysicsWorld::VisitPairs provides for solid pairs by
    // putting the movable one first.
    const Motion& motion = *overlap.first.motion;
    for (const ContactPoint& contact : overlap.contacts) {
        const Vec3 localPoint = glm::conjugate(motion.rotation) * (contact.point - motion.center);
        btManifoldPoint point(ToBullet(localPoint), {0, 0, 0}, ToBullet(contact.normal),
                              -contact.depth);
        // The constructor takes only local points, but the solver measures its lever arms from the
        // world positions.
        point.m_positionWorldOnA = point.m_positionWorldOnB = ToBullet(contact.point);
        point.m_combinedFriction = overlap.material.friction;
        point.m_combinedRestitution = overlap.material.bounciness;
        point.m_lateralFrictionDir1 = point.m_lateralFrictionDir2 = {0, 0, 0};

        // Points are compared in the first body's own frame, so one is recognised after the body
        // has moved. A point 0.015 m from an earlier one inherits its impulse; one 0.03 m away
        // starts from nothing.
        for (const Overlap::Support& support : overlap.supports) {
            if (glm::distance(support.localPoint, localPoint) < SAME_POINT_DISTANCE) {
                point.m_appliedImpulse = support.impulse;
            }
        }
        // A negative entry means that no point within SAME_POINT_DISTANCE is held yet; of near
        // duplicates, the first one stays.
        if (manifold.getCacheEntry(point) < 0) {
            manifold.addManifoldPoint(point);
        }
    }
}

void Store(const btPersistentManifold& manifold, Overlap& overlap) {
    overlap.supports.clear();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Only normal impulses are summed, so friction is left out. The normals point towards the
        // first side, which makes the sum the push that it received.
        overlap.impulse += FromBullet(point.m_normalWorldOnB) * point.m_appliedImpulse;
        overlap.supports.push_back({FromBullet(point.m_localPointA), point.m_appliedImpulse});
    }
}

// Bullet places a body's origin at its centre of mass, so the world frame is expressed relative to
// that and not to the object's pose.
btTransform FrameIn(const btRigidBody& body, const Link::End& end) {
    return body.getCenterOfMassTransform().inverseTimes(ToBullet(end.pivot, end.axes));
}

} // namespace

/// Bullet's bodies and manifolds are only lent to a step; the motions and overlaps hold the state.
struct ContactSolver::Native {
    // Everything immovable shares the one ground body. A motion met for the first time takes the
    // next index and is loaded there; later calls in the same step find it again, so all its
    // contacts and joints act on one body.
    btRigidBody* BodyOf(Motion* motion) {
        if (motion == nullptr) {
            return &ground;
        }

        const auto index =
            static_cast<std::size_t>(std::ranges::find(motions, motion) - motions.begin());
        // Happens only for a new motion when the pool is used up: with three pooled bodies, the
        // third motion reuses index 2 and the fourth appends index 3.
        if (index == bodies.size()) {
            bodyList.push_back(&bodies.emplace_back(1, nullptr, &anyShape));
        }
        if (index == motions.size()) {
            motions.push_back(motion);
            Load(bodies[index], *motion);
        }
        return &bodies[index];
    }

    void Add(Overlap& overlap) {
        if (solids.size() == manifolds.size()) {
            // The first distance is the one within which getCacheEntry matches points; the second
            // is so large that no point is dropped for being too far apart.
            manifoldList.push_back(
                &manifolds.emplace_back(nullptr, nullptr, 0, SAME_POINT_DISTANCE, BT_LARGE_FLOAT));
        }

        btPersistentManifold& manifold = manifolds[solids.size()];
        const btRigidBody* first = BodyOf(overlap.first.motion);
        manifold.clearManifold();
        manifold.setBodies(first, BodyOf(overlap.second.motion));
        Load(manifold, overlap);
        solids.push_back(&overlap);
    }

    void Add(const Link& link) {
        btRigidBody& first = *BodyOf(link.first.motion);
        btRigidBody& second = *BodyOf(link.second.motion);
        btGeneric6DofSpring2Constraint& joint = joints.emplace_back(
            first, second, FrameIn(first, link.first), FrameIn(second, link.second));

        // The linear limits stay at Bullet's default of zero, which pins the pivots together. The
        // angles may stray equally far to both sides, and a limit of zero locks its axis.
        joint.setAngularLowerLimit(ToBullet(-link.angularLimits));
        joint.setAngularUpperLimit(ToBullet(link.angularLimits));
        jointList.push_back(&joint);
    }

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings = Settings();
    btEmptyShape anyShape;
    btRigidBody ground{0, nullptr, &anyShape};

    std::vector<Motion*> motions;
    // A deque keeps its elements in place when it grows at the end, so the pointers in the lists
    // beside it, and the joints' references to bodies, stay valid.
    std::deque<btRigidBody> bodies;
    std::vector<btCollisionObject*> bodyList;

    std::vector<Overlap*> solids;
    std::deque<btPersistentManifold> manifolds;
    std::vector<btPersistentManifold*> manifoldList;

    std::deque<btGeneric6DofSpring2Constraint> joints;
    std::vector<btTypedConstraint*> jointList;
};

ContactSolver::ContactSolver() : _native(std::make_unique<Native>()) {}

ContactSolver::~ContactSolver() = default;

void ContactSolver::Solve(std::span<Overlap> overlaps, std::span<const Link> links) {
    Native& step = *_native;
    step.motions.clear();
    step.solids.clear();
    step.joints.clear();
    step.jointList.clear();

    for (Overlap& overlap : overlaps) {
        if (!overlap.isTrigger) {
            step.Add(overlap);
        }
    }
    for (const Link& link : links) {
        step.Add(link);
    }
    if (step.motions.empty()) {
        return;
    }

    step.settings.m_timeStep = Time::PhysicsStep();
    // The counts come from this step's lists, not from the pools. The ground is left out of the
    // body list, since there is nothing to store back for it.
    step.solver.solveGroup(step.bodyList.data(), static_cast<int>(step.motions.size()),
                           step.manifoldList.data(), static_cast<int>(step.solids.size()),
                           step.jointList.data(), static_cast<int>(links.size()), step.settings,
                           nullptr, nullptr);

    for (std::size_t i = 0; i < step.motions.size(); ++i) {
        Store(step.bodies[i], *step.motions[i]);
    }
    for (std::size_t i = 0; i < step.solids.size(); ++i) {
        Store(step.manifolds[i], *step.solids[i]);
    }
}

} // namespace engine
