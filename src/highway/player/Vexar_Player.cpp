/*
 * Watches the car in every physics step and moves it when it leaves the road or gets stuck.
 * OnPhysicsStep copies the speed from the car controller first, because the checks after it read
 * that copy. During a run the car is also reset when lost or slow, and its sideways slide is
 * damped. The road and its nearest path point come from the path manager, the place to put a stray
 * car from the lane manager; without a gameplay manager none of this happens.
 */
#include "highway/player/Vexar_Player.h"

#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "highway/effects/Vexar_CreateAudioSource.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/profile/Vexar_Settings.h"
#include "highway/road/Vexar_PathDirection.h"
#include "highway/road/Vexar_PathManager.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/input/Drovik_Input.h"

// The car on the road. Vexar_PlayerScoring.cpp has what only a scored run needs.
namespace highway {

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float GROUND_SEARCH = 10;
constexpr float FORCE_POINT_DISTANCE = 0.15F;

/// Metres beyond the road's edge at which the car counts as off it.
constexpr float OFF_ROAD_MARGIN = 2;

/// A car is stuck when it has pushed for this long, this slowly and this many degrees off the
/// road's heading.
constexpr float STUCK_SECONDS = 1;
constexpr float STUCK_KMH = 5;
constexpr float STUCK_ANGLE = 20;

// In metres per second: 12 is about 43 km/h, well above STALLED_KMH, so a car that was just reset
// does not count as stalled.
constexpr Vec3 RESET_VELOCITY{0, 0, 12};

/// In a run a car is reset when it is this far from the road, or this slow, and set down here.
constexpr float LOST_DISTANCE = 100;
constexpr float STALLED_KMH = 10;
// In the path point's own axes: 2 metres up and 15 ahead.
constexpr Vec3 RESET_OFFSET{0, 2, 15};

constexpr float STEERING_GAIN = 3;
constexpr float MOST_SLIDE_KEPT = 1.2F;
constexpr float SLIDE_RESPONSE = 20;

} // namespace

vehicle::Drovik_CarController& Vexar_Player::CarController() const {
    // Looked up on first use and then kept, so the accessor also works before OnCreate; the handle
    // is mutable because the accessor is const.
    if (!_carController) {
        _carController = Object().Require<vehicle::Drovik_CarController>();
    }
    return *_carController;
}

engine::Rigidbody& Vexar_Player::Rigid() const {
    return CarController().Rigid();
}

vehicle::Drovik_Customizer* Vexar_Player::CustomizerOrWarn() const {
    vehicle::Drovik_Customizer* customizer = CarController().Customizer();
    if (customizer == nullptr) {
        engine::LogWarning(
            "Customizer couldn't found on this player vehicle named {}, please add "
            "customizer component through the Drovik_CarController!",
            Name());
    }
    return customizer;
}

const Vexar_Settings& Vexar_Player::Settings() {
    return Vexar_Settings::Instance();
}

Vexar_PathManager& Vexar_Player::PathManager() {
    return Vexar_PathManager::Instance();
}

Vexar_GamePlayManager* Vexar_Player::GameplayManager() {
    return Vexar_GamePlayManager::Instance();
}

Vexar_LaneManager* Vexar_Player::LaneManager() {
    return Vexar_LaneManager::Instance();
}

void Vexar_Player::ResetVehicleSimple() {
    if (PathManager().closestPathPointToPlayer) {
        Rigid().SetAngularVelocity({});
        Rigid().SetVelocity(RESET_VELOCITY);
    }
}

void Vexar_Player::ResetVehicle() {
    if (const SceneObject* point = PathManager().closestPathPointToPlayer.Get()) {
        Object().SetPose(point->Position() + point->TransformDirection(RESET_OFFSET),
                         point->Rotation());
        ResetVehicleSimple();
    }
}

void Vexar_Player::SetRigidbodySettings() const {
    Rigid().SetMass(1350);
    Rigid().SetDrag(0.01F);
    Rigid().SetAngularDrag(0.5F);
    Rigid().SetInterpolated(true);
}

void Vexar_Player::OnCreate() {
    hornSource =
        Vexar_CreateAudioSource::NewAudioSource(Object(), {.audioMixer = mixer,
                                                           .audioName = "Horn",
                                                           .minDistance = 10,
                                                           .maxDistance = 100,
                                                           .audioClip = Settings().hornClip,
                                                           .loop = true});

    Rigid().OnCollisionEnter.Subscribe(this, &Vexar_Player::TakeHit);
    // When the world is moved back to its origin, the remembered position must move too, or the
    // shift would look like distance travelled.
    engine::Runtime::Current().OriginShifted.Subscribe(
        this, [this](Vec3 offset) { _previousPosition += offset; });
}

void Vexar_Player::OnEnable() {
    CloseGroundGap();
    for (auto* wheel :
         Object().GetAllInChildren<engine::WheelCollider>(engine::Search::IncludeInactive)) {
        wheel->forceAppPointDistance = FORCE_POINT_DISTANCE;
    }
}

void Vexar_Player::OnFirstFrame() {
    _previousPosition = Object().Position();

    // The kit only looks for a road heading, and does not steer without one.
    Vexar_PathDirection::Instance();
}

void Vexar_Player::OnPhysicsStep() {
    if (GameplayManager() == nullptr) {
        return;
    }

    // Copied before the kinematic test, so the reported speed stays current while the checks below
    // are skipped.
    speed = CarController().speed;
    if (Rigid().IsKinematic()) {
        return;
    }

    if (IsInRun()) {
        CheckPosition();
        Stability();
    }
    CheckOffRoad();
    CheckStuck();
}

bool Vexar_Player::IsInRun() const {
    return GameplayManager() != nullptr && GameplayManager()->gameStarted && !crashed;
}

void Vexar_Player::CloseGroundGap() {
    const auto* wheel = Object().GetInChildren<engine::WheelCollider>();
    if (wheel == nullptr) {
        return;
    }

    const Vec3 hub = wheel->Object().Position();
    if (const auto ground = engine::Physics::Raycast(hub, -engine::UP, GROUND_SEARCH)) {
        // Puts the hub one radius and half the suspension travel above the ground. With ground at
        // 0, a radius of 0.35 and a travel of 0.2, the hub rests at 0.45, so a hub at 1 lowers the
        // car by 0.55. The first wheel found stands for all of them.
        const float restingHub = ground->point.y + wheel->radius + wheel->suspensionDistance / 2;
        Object().SetPosition(Object().Position() + engine::UP * (restingHub - hub.y));
    }
}

void Vexar_Player::CheckOffRoad() {
    const Vexar_CurvedRoad* road = PathManager().FindRoadByPlayer();
    // A car in the air is left alone until it has landed.
    if (road == nullptr || !CarController().IsGrounded()) {
        return;
    }

    const Vec3 position = Object().Position();
    // A road width of 8 allows 10 metres from the path. The distance is measured in three
    // dimensions, so height counts as well.
    if (glm::distance(position, PathManager().FindClosestPointOnPath(position)) >
        road->roadWidth + OFF_ROAD_MARGIN) {
        MoveToRespawnLane();
    }
}

// The road is too narrow to turn round in, so a spin may end with the car's nose against a rail.
void Vexar_Player::CheckStuck() {
    const Vec3 heading = PathManager().GetPathAngle();
    // The throttle condition spares a car that is simply parked, and a zero heading is ruled out
    // because no angle can be measured against it.
    const bool isStuck = std::abs(speed) < STUCK_KMH && CarController().throttleInput_P > 0 &&
                         !IsZero(heading) &&
                         engine::Angle(Object().Forward(), heading) > STUCK_ANGLE;

    // One step that fails any condition starts the count again from zero.
    _secondsStuck = isStuck ? _secondsStuck + engine::Time::PhysicsStep() : 0;
    if (_secondsStuck >= STUCK_SECONDS) {
        MoveToRespawnLane();
        // The move keeps the old rotation, so the car is turned here; facing along the road, it
        // fails the angle test in the next step, which clears the timer. The heading cannot be
        // zero here, since the timer has just grown.
        Object().SetRotation(engine::LookRotation(heading));
        Rigid().SetAngularVelocity({});
    }
}

void Vexar_Player::MoveToRespawnLane() const {
    // Index 1 is the second lane, so the scene needs a lane manager with at least two lanes
    // listed.
    const Vexar_Lane& lane = *LaneManager()->lanes.at(Vexar_LaneManager::RESPAWN_LANE).lane;
    // Set down a metre above the lane, to drop onto the road rather than start inside it.
    Object().SetPosition(lane.FindClosestPointOnPath(Object().Position()) + engine::UP);
    Rigid().SetVelocity({});
}

void Vexar_Player::CheckPosition() {
    if (PathManager().FindRoadByPlayer() == nullptr) {
        return;
    }

    const Vec3 onRoad = PathManager().closestPathPointToPlayer->Position();
    // The speed is compared with its sign, so a negative one counts as stalled too.
    if (glm::distance(Object().Position(), onRoad) > LOST_DISTANCE || speed <= STALLED_KMH) {
        ResetVehicle();
    }
}

void Vexar_Player::Stability() const {
    if (!CarController().IsGrounded()) {
        return;
    }

    // Only a little of the slide is kept, and only towards the side that the player steers to.
    const float steering = STEERING_GAIN * CarController().Inputs()->steerInputRaw;
    // In the car's own axes x is the sideways slide, so the forward and vertical speed pass
    // through unchanged.
    Vec3 velocity = Object().InverseTransformDirection(Rigid().Velocity());
    const float kept = velocity.x * std::min(std::abs(steering), MOST_SLIDE_KEPT);
    // With a slide of 2 to the right and a raw steering input of 0.2, the gain gives 0.6, 1.2 is
    // kept and the target is 1. Steering left gives a target of 0 for the same slide, and so does
    // not steering at all.
    const float target = steering > 0 ? engine::Clamp01(kept) : engine::Clamp(kept, -1, 0);

    // The slide approaches its target gradually: with a physics step of 0.02 seconds the factor is
    // 0.4, which takes a slide of 2 with a target of 1 to 1.6.
    velocity.x = engine::Lerp(velocity.x, target, SLIDE_RESPONSE * engine::Time::PhysicsStep());
    Rigid().SetVelocity(Object().TransformDirection(velocity));
}

} // namespace highway
