/*
 * Drives one traffic car along its lane and runs its lights, wheels and crash state. Creation sets
 * up sound, layers and subscriptions, and each enabling resets the state, so a car can be used
 * again. Physics steps refresh the lane direction at intervals and steer the body by it, or drop
 * the target speed to zero when there is no lane or body. Frames then show the outcome: the lights
 * follow the braking, crash and lane-change state, and the wheels follow the target speed. The
 * trigger ahead feeds the braking state through `distance`.
 */
#include "highway/traffic/Vexar_TrafficCar.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/scene/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "highway/effects/Vexar_CreateAudioSource.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/profile/Vexar_Settings.h"
#include "highway/road/Vexar_GetBounds.h"
#include "highway/traffic/Vexar_TrafficManager.h"

namespace highway {

using engine::Layer;
using engine::SceneObject;
using engine::Time;
using engine::Vec3;

namespace {

constexpr const char* UNSEEN_LAYER = "Ignore Raycast";

constexpr float ENGINE_PITCH = 1.5F;
constexpr float CRASH_IMPULSE = 1000;
constexpr float PROTECTED_SECONDS = 0.5F;

/// Shares of the gap that the velocity and the spin close in a second.
constexpr float SPEED_RESPONSE = 3;
constexpr float SPIN_RESPONSE = 5;

/// Degrees a second for each km/h.
constexpr float WHEEL_SPIN = 20;
constexpr float TAIL_LIGHT_INTENSITY = 0.6F;

/// Turns the direction and blends the length, so that a car loses no speed by turning.
Vec3 Slerp(Vec3 from, Vec3 to, float fraction) {
    // A zero vector has no direction to turn from or to, and normalising it would divide by zero.
    // A car at rest therefore gains speed in a straight blend.
    if (IsZero(from) || IsZero(to)) {
        return engine::Lerp(from, to, fraction);
    }

    // Halfway from 10 m/s ahead to 20 m/s sideways this gives 15 m/s at 45 degrees, where a plain
    // blend would give about 11.2 m/s.
    const engine::Quat turn = engine::Slerp({}, engine::FromToRotation(from, to), fraction);
    return turn * glm::normalize(from) * engine::Lerp(glm::length(from), glm::length(to), fraction);
}

void SetIntensity(const std::vector<engine::Handle<engine::Light>>& lights, float intensity) {
    for (const auto& light : lights) {
        if (light) {
            light->intensity = intensity;
        }
    }
}

} // namespace

Vexar_TrafficManager* Vexar_TrafficCar::TrafficManager() {
    return Vexar_TrafficManager::Instance();
}

// Picks a random lane among those on the car's own side of the road, which may be the one it is
// on. With no such lane the current one stays.
void Vexar_TrafficCar::ChangeLines() {
    const Vexar_LaneManager* laneManager = Vexar_LaneManager::Instance();
    if (changingLines != ChangingLines::Straight || laneManager == nullptr) {
        return;
    }

    std::vector<Vexar_Lane*> ownSide;
    for (const auto& [lane] : laneManager->lanes) {
        if (lane && lane->leftSide == oppositeDirection) {
            ownSide.push_back(lane.Get());
        }
    }
    if (!ownSide.empty()) {
        currentLane = ownSide[engine::Random().Range(0, static_cast<int>(ownSide.size()))];
    }
}

// True when the target's position is behind this car; the way the target itself faces plays no
// part. A target exactly abreast gives false.
bool Vexar_TrafficCar::IsFacingBackward(const SceneObject& target) const {
    return glm::dot(target.Position() - Object().Position(), Object().Forward()) < 0;
}

// Call this with the car at the world's origin, because GetBounds takes in the origin too and
// would stretch the box of a car that stands elsewhere. It has to come before OnCreate, which
// subscribes to the trigger only if there is one.
void Vexar_TrafficCar::CreateTriggerVolume() {
    const engine::Bounds bounds = Vexar_GetBounds::GetBounds(Object());
    const Vec3 center = bounds.Center();
    const Vec3 extents = bounds.Extents();

    SceneObject& volume = Object().AddChild("Vexar_TriggerVolume");
    volume.SetLayer(Layer::Named(UNSEEN_LAYER));
    volume.SetPosition(center);

    triggerCollider = volume.Add<engine::BoxCollider>();
    triggerCollider->isTrigger = true;
    // Extents are half sizes, so the box is 5% wider than the car, as high as it, and four times
    // as long: a half length of 2.5 m gives 20 m.
    triggerCollider->size = extents * Vec3{2.1F, 2, 8};
    triggerCollider->center = {center.x, 0, center.z + (4 - 2.0F / 3) * extents.z};
}

void Vexar_TrafficCar::SetRigidbodySettings() {
    auto& body = Object().GetOrAdd<engine::Rigidbody>();
    body.SetInterpolated(true);
    body.SetMass(1500);
    body.SetDrag(1);
    body.SetAngularDrag(4);
    body.SetMaxAngularVelocity(2.5F);
    body.SetConstraints(
        {.freezePositionY = true, .freezeRotationX = true, .freezeRotationZ = true});
}

void Vexar_TrafficCar::OnCreate() {
    for (engine::Light* light : Object().GetAllInChildren<engine::Light>()) {
        light->renderMode = engine::Light::RenderMode::Vertex;
    }

    engineSoundSource =
        Vexar_CreateAudioSource::NewAudioSource(Object(), {.audioMixer = audioMixer,
                                                           .audioName = "Engine Sound",
                                                           .minDistance = 2,
                                                           .maxDistance = 5,
                                                           .audioClip = engineSound,
                                                           .loop = true,
                                                           .playNow = true});
    engineSoundSource->pitch = ENGINE_PITCH;

    for (SceneObject* child : Object().Children()) {
        // The trigger volume keeps its own layer, so it does not pass for a traffic car.
        if (child->GetLayer() != Layer::Named(UNSEEN_LAYER)) {
            child->SetLayer(Layer::Named(Vexar_Settings::Instance().trafficCarsLayer));
        }
    }

    // The body is used here without a HasBody check, so it must be present when the car is
    // created.
    Rigid().OnCollisionEnter.Subscribe(this, &Vexar_TrafficCar::OnCollisionEnter);
    if (triggerCollider) {
        WatchAhead(*triggerCollider);
    }
    engine::Runtime::Current().OriginShifted.Subscribe(this, [this](Vec3 offset) {
        // The waypoint is a world position kept between refreshes, so it has to move with the
        // world. Zero stands for no waypoint and must stay zero; shifted, it would look like a
        // real one.
        closestWaypoint += IsZero(closestWaypoint) ? Vec3{} : offset;
    });
}

void Vexar_TrafficCar::OnEnable() {
    if (HasBody()) {
        Rigid().SetVelocity({});
        Rigid().SetAngularVelocity({});
        Rigid().SetConstraints({.freezeRotationZ = true});
    }

    crashed = false;
    spawnProtection = 0;
    distance = CLEAR_DISTANCE;
    steeringAngle = Object().Rotation();
    // Has to be set before the path lookup below, which flips the direction by it.
    oppositeDirection = Object().Forward().z < 0;
    GetClosestPointOnPath();

    signalsOn = SignalsOn::Off;
    changingLines = ChangingLines::Straight;

    const Vexar_GamePlayManager* gameplay = Vexar_GamePlayManager::Instance();
    headlightsOn =
        gameplay != nullptr && gameplay->dayOrNight == Vexar_GamePlayManager::DayOrNight::Night;
}

void Vexar_TrafficCar::OnFrame() {
    // Counts the seconds since the car was enabled, up to 1. Collisions in the first half second
    // do not count as crashes.
    spawnProtection = std::min(spawnProtection + Time::Delta(), 1.0F);
    Lights();
    Wheels();
}

// The lane is looked up once per interval, and the steps between reuse the stored direction.
// Losing the lane clears the waypoint at once, without waiting for the next refresh.
void Vexar_TrafficCar::Navigation() {
    if (!currentLane) {
        closestWaypoint = {};
    } else if (Time::Now() >= nextTime) {
        nextTime = std::max(nextTime + interval, Time::Now());
        GetClosestPointOnPath();
    }

    if (IsZero(closestWaypoint)) {
        ResetNavigation();
    } else {
        DriveAlongLane();
    }
}

void Vexar_TrafficCar::OnCollisionEnter(const engine::Collision& collision) {
    if (collisionLayer.Contains(collision.collider.Object().GetLayer()) &&
        glm::length(collision.impulse) >= CRASH_IMPULSE && spawnProtection >= PROTECTED_SECONDS) {
        crashed = true;
        signalsOn = SignalsOn::All;
    }
}

void Vexar_TrafficCar::OnPhysicsStep() {
    if (HasBody()) {
        Navigation();
    } else {
        ResetNavigation();
    }
}

bool Vexar_TrafficCar::HasBody() const {
    return _rigid || Object().Get<engine::Rigidbody>() != nullptr;
}

// Looks the body up once and keeps it, so that later calls in the physics step cost nothing.
engine::Rigidbody& Vexar_TrafficCar::Rigid() const {
    if (!_rigid) {
        _rigid = Object().Require<engine::Rigidbody>();
    }
    return *_rigid;
}

void Vexar_TrafficCar::GetClosestPointOnPath() {
    closestWaypoint = {};
    pathDirection = engine::FORWARD;
    if (const Vexar_LaneManager* laneManager = Vexar_LaneManager::Instance()) {
        // Searches from a point one unit ahead of the car, so the direction is that of the stretch
        // it is about to enter. The point itself only tells whether a lane was found;
        // DriveAlongLane steers by the direction.
        closestWaypoint = laneManager->FindClosestPointOnLane(
            currentLane.Get(), Object().Position() + Object().Forward(), pathDirection);
    }

    if (oppositeDirection) {
        // Oncoming cars use the lane's direction reversed: (0, 0, 1) becomes (0, 0, -1).
        pathDirection = -pathDirection;
    }
}

// Writes no velocity, so the body is left to drag and contacts, while the brake lights come on and
// the wheels stop turning.
void Vexar_TrafficCar::ResetNavigation() {
    changingLines = ChangingLines::Straight;
    desiredSpeed = 0;
    brakingOn = true;
    pathDirection = engine::FORWARD;
}

void Vexar_TrafficCar::DriveAlongLane() {
    const float step = Time::PhysicsStep();
    steeringAngle = engine::RotateTowards(steeringAngle, engine::LookRotation(pathDirection),
                                          rotationSpeed * step);
    desiredSpeed = maximumSpeed;
    brakingOn = distance < CLEAR_DISTANCE;
    // A crashed car is no longer turned to the lane, so a knock can leave it askew.
    if (!crashed) {
        Object().SetRotation(steeringAngle);
    }

    // Built after the turn above, so that the velocity follows the new heading. A top speed of 90
    // km/h becomes 25 m/s.
    const Vec3 cruise = Object().Forward() * (desiredSpeed / engine::MPS_TO_KMH);
    // With a step of 0.02 s this closes 3 * 0.02 = 6% of the gap to cruising speed, and the next
    // line takes away 10% of the spin.
    Rigid().SetVelocity(Slerp(Rigid().Velocity(), cruise, SPEED_RESPONSE * step));
    Rigid().SetAngularVelocity(engine::Lerp(Rigid().AngularVelocity(), {}, SPIN_RESPONSE * step));
}

// Works the signals out afresh each frame, with a crash ahead of any lane change. The rear lamps
// have three levels: full when braking, 0.6 as tail lights with the headlights on, and otherwise
// dark.
void Vexar_TrafficCar::Lights() {
    if (crashed) {
        signalsOn = SignalsOn::All;
    } else if (changingLines == ChangingLines::Straight) {
        signalsOn = SignalsOn::Off;
    } else {
        signalsOn = changingLines == ChangingLines::Left ? SignalsOn::Left : SignalsOn::Right;
    }

    Signals();
    SetIntensity(headLights, headlightsOn ? 1 : 0);
    SetIntensity(brakeLights, brakingOn ? 1 : (headlightsOn ? TAIL_LIGHT_INTENSITY : 0));
}

void Vexar_TrafficCar::Signals() {
    signalTimer += Time::Delta();
    for (const auto& light : signalLights) {
        if (!light) {
            continue;
        }

        // The lamp's local x decides its side, so lamps need a parent centred on the car. One at
        // exactly 0 blinks only when all do.
        const float side = light->Object().LocalPosition().x;
        const bool blinks = signalsOn == SignalsOn::All ||
                            (signalsOn == SignalsOn::Right && side > 0) ||
                            (signalsOn == SignalsOn::Left && side < 0);

        if (blinks || signalsOn == SignalsOn::Off) {
            // One blink lasts a second, lit for the first half: a timer at 0.3 gives light, at 0.7
            // none.
            light->intensity = blinks && signalTimer < 0.5F ? 1 : 0;
        }
        if (signalTimer >= 1) {
            signalTimer = 0;
        }
    }
}

void Vexar_TrafficCar::Wheels() const {
    // Goes by the target speed and not the body's own: 90 km/h gives 1800 degrees a second, or 36
    // in a frame of 0.02 s.
    const engine::Quat turn =
        engine::AngleAxis(desiredSpeed * WHEEL_SPIN * Time::Delta(), engine::RIGHT);
    for (const auto& wheel : wheelModels) {
        if (wheel) {
            wheel->SetLocalRotation(wheel->LocalRotation() * turn);
        }
    }
}

void Vexar_TrafficCar::WatchAhead(engine::Collider& trigger) {
    trigger.OnTriggerStay.Subscribe(this, [this](const engine::Collider& other) {
        // Colliders behind the car's own position are skipped, so a follower that reaches into the
        // box does not cause braking.
        if (Detects(other) && !IsFacingBackward(other.Object())) {
            distance = glm::distance(Object().Position(), other.Object().Position());
        }
    });
    trigger.OnTriggerExit.Subscribe(this, [this](const engine::Collider& other) {
        if (Detects(other)) {
            // Any detected collider that leaves clears the distance, even with another still
            // inside; that one sets it again at its next stay event.
            distance = CLEAR_DISTANCE;
        }
    });
}

bool Vexar_TrafficCar::Detects(const engine::Collider& other) const {
    return detectionLayer.Contains(other.Object().GetLayer());
}

} // namespace highway
