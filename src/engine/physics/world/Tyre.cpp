/*
 * Turns what the wheels' rays find into suspension and grip impulses on a car body over one
 * physics step. Constructing a Tyre fixes its contact for the step: directions, lever arm, yield
 * and load, with the hit stored on the wheel. Roll then splits the step into substeps, in which
 * Grip computes each tyre's impulse and updates the wheel's spin, before the impulses are applied
 * together.
 */
#include "engine/physics/world/Tyre.h"

#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Slip is measured against at least this speed, in m/s, so that it stays finite at rest.
constexpr float MIN_SLIP_SPEED = 2;
// At no slip at all, Slope would divide by zero.
constexpr float MIN_COMBINED_SLIP = 1e-4F;

float YieldAlong(Vec3 direction, Vec3 arm, const Motion& body) {
    const Kick kick = body.KickOf(direction, arm);
    return glm::dot(kick.velocity + glm::cross(kick.spin, arm), direction);
}

/// The grip for each unit of slip, at a slip given in multiples of the curve's extremum.
float Slope(const WheelFrictionCurve& curve, float combinedSlip) {
    const float slip = combinedSlip * curve.extremumSlip;
    return curve.Evaluate(slip) / slip;
}

} // namespace

Tyre::Tyre(WheelCollider& wheel, const std::optional<RaycastHit>& ground, const Motion& body)
    : _wheel(&wheel) {
    if (!ground) {
        wheel._hit.reset();
        wheel._compression = 0;
        return;
    }

    const SceneObject& mount = wheel.Object();
    const Vec3 normal = ground->normal;
    const Vec3 axle = mount.Rotation() * AngleAxis(wheel.steerAngle, UP) * RIGHT;
    const Vec3 forward = Normalized(glm::cross(axle, normal));
    const Vec3 sideways = glm::cross(normal, forward);

    _arm = mount.Position() - body.center -
           mount.Up() * (ground->distance - wheel.forceAppPointDistance);
    _yield = {YieldAlong(forward, _arm, body), YieldAlong(sideways, _arm, body)};

    wheel._compression = wheel.suspensionDistance + wheel.radius - ground->distance;
    // A body moving away from the ground lightens the load, and the ground cannot pull, hence the
    // floor at 0. With spring 30000, compression 0.15, damper 4500 and rise 0.2 the load is 4500 -
    // 900 = 3600.
    const float rise = glm::dot(body.VelocityAt(_arm), normal);
    const float load = std::max(wheel.spring * wheel._compression - wheel.damper * rise, 0.0F);
    wheel._hit = WheelHit{ground->collider, ground->point, normal, forward, sideways, load};
}

void Tyre::Roll(std::span<Tyre> tyres, Motion& body, Kick outside) {
    const float speed = glm::length(body.velocity);
    int substeps = 1;
    for (const Tyre& tyre : tyres) {
        const WheelCollider& wheel = *tyre._wheel;
        // The wheel that asks for the most substeps decides for the whole body.
        substeps = std::max(substeps, speed < wheel._substepSpeed ? wheel._substepsWhenSlow
                                                                  : wheel._substepsWhenFast);
        if (const auto& hit = wheel._hit) {
            const Kick lift =
                body.KickOf(hit->normal * hit->force * Time::PhysicsStep(), tyre._arm);
            outside = {outside.velocity + lift.velocity, outside.spin + lift.spin};
        }
    }

    const float share = 1 / static_cast<float>(substeps);
    for (int substep = 0; substep < substeps; ++substep) {
        // Outside forces come first, so that the tyres can answer them within the same substep.
        body.Apply(outside, share);

        // All tyres see the same motion, so that their order pulls the car to neither side.
        for (Tyre& tyre : tyres) {
            tyre._impulse =
                tyre.Grip(body, Time::PhysicsStep() * share, static_cast<float>(tyres.size()));
        }
        for (const Tyre& tyre : tyres) {
            body.Apply(body.KickOf(tyre._impulse, tyre._arm));
        }
    }
}

Vec3 Tyre::Grip(const Motion& body, float seconds, float sharers) {
    WheelCollider& wheel = *_wheel;
    const float radius = wheel.radius;
    const float bareInertia = wheel.mass * radius * radius / 2;
    // Damping counts as extra inertia, so it slows the spin but cannot reverse it, however long
    // the step.
    const float inertia = bareInertia + seconds * wheel.wheelDampingRate;
    const float freeSpin = (bareInertia * wheel._spin + seconds * wheel.motorTorque) / inertia;
    const float braking = seconds * wheel.brakeTorque / inertia;

    if (!wheel._hit) {
        wheel._spin = MoveTowards(freeSpin, 0, braking);
        return {};
    }

    // In each pair, x is along the wheel and y across it.
    WheelHit& hit = *wheel._hit;
    const Vec3 velocity = body.VelocityAt(_arm);
    const Vec2 speed{glm::dot(velocity, hit.forwardDir), glm::dot(velocity, hit.sidewaysDir)};
    const float slipSpeed = std::max(std::abs(speed.x), MIN_SLIP_SPEED);
    hit.forwardSlip = (wheel._spin * radius - speed.x) / slipSpeed;
    hit.sidewaysSlip = speed.y / slipSpeed;

    const WheelFrictionCurve& along = wheel.forwardFriction;
    const WheelFrictionCurve& across = wheel.sidewaysFriction;
    // Each slip is divided by its curve's extremum, so that one combined value reads both curves
    // and sliding sideways changes the forward grip too.
    const Vec2 slips{hit.forwardSlip / along.extremumSlip, hit.sidewaysSlip / across.extremumSlip};
    const float combined = std::max(glm::length(slips), MIN_COMBINED_SLIP);
    const Vec2 grip =
        Vec2{Slope(along, combined), Slope(across, combined)} * (seconds * hit.force / slipSpeed);
    // The tyres push the body at once, so each reckons with the contact giving way that many times
    // as much.
    const Vec2 yield = _yield * sharers;

    // First as if the brake held the wheel still; if it cannot, with the wheel turning.
    Vec2 impulse = -grip * speed / (1.0F + grip * yield);
    // The spin that the wheel would reach without its brake. The brake holds the wheel if it can
    // take away that much.
    const float unbrakedSpin = freeSpin - impulse.x * radius / inertia;
    if (std::abs(unbrakedSpin) > braking) {
        const float tread = (freeSpin - Sign(unbrakedSpin) * braking) * radius;
        // Solves for an impulse that itself slows the tread and speeds up the contact. With grip
        // 1000, a gap of 2 m/s and 0.001 for the bracket, it is 2000 / 2 = 1000.
        impulse.x =
            grip.x * (tread - speed.x) / (1 + grip.x * (radius * radius / inertia + yield.x));
    }

    // `grip` comes from the slip before this substep, so a strong torque could otherwise push past
    // the curve's peak.
    const float limit = seconds * hit.force * along.stiffness * along.extremumValue;
    impulse.x = Clamp(impulse.x, -limit, limit);
    wheel._spin = MoveTowards(freeSpin - impulse.x * radius / inertia, 0, braking);
    return hit.forwardDir * impulse.x + hit.sidewaysDir * impulse.y;
}

} // namespace engine
