/*
 * Moves the chase camera late in each frame, once it has a player. Aim turns the closest point on
 * the road and the road's direction into a target pose for the current mode, and Approach brings
 * the camera to it. After a crash CrashCamera takes over: the camera stays where it is, turns to
 * the wreck and zooms. The player is replaced whenever the spawn event fires.
 */
#include "highway/camera/Vexar_Camera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "highway/player/Vexar_Events.h"
#include "highway/player/Vexar_Player.h"
#include "highway/road/Vexar_PathManager.h"
#include "vehicle/input/Drovik_InputManager.h"

namespace highway {

using engine::Time;
using engine::Vec3;

namespace {

// Has to equal the number of CameraMode values, as ChangeCameraMode wraps by it: from TPS_Fixed,
// (2 + 1) % 3 leads back to Top.
constexpr int MODE_COUNT = 3;
constexpr float SIDEWAYS_RESPONSE = 5;
/// The path answers with the zero vector while it has no segment.
constexpr float NO_POINT = 1e-10F;

// The crash view zooms in as the wreck slides away.
constexpr float CRASH_ROLL = -10;
constexpr float CRASH_WIDEST_VIEW = 35;
constexpr float CRASH_NARROWEST_VIEW = 5;
constexpr float CRASH_ZOOM_DISTANCE = 50;

} // namespace

void Vexar_Camera::ChangeCameraMode() {
    cameraMode = static_cast<CameraMode>((CameraModeIndex() + 1) % MODE_COUNT);
}

void Vexar_Camera::OnCreate() {
    actualCamera = Object().GetInChildren<engine::Camera>();
}

void Vexar_Camera::OnEnable() {
    Vexar_Events::Instance().OnPlayerSpawned.Subscribe(
        this, [this](Vexar_Player& spawned) { player = spawned; });
    vehicle::Drovik_InputManager::Instance().OnChangedCamera.Subscribe(
        this, &Vexar_Camera::ChangeCameraMode);
}

void Vexar_Camera::OnLateFrame() {
    if (!player) {
        return;
    }
    if (player->crashed) {
        CrashCamera();
        return;
    }

    Vec3 pathDirection;
    const Vec3 onRoad = Vexar_PathManager::Instance().FindClosestPointOnPath(
        player->Object().Position(), pathDirection);
    // Without a road point the camera keeps its last pose instead of jumping to the world's
    // origin.
    if (engine::SquaredLength(onRoad) >= NO_POINT) {
        Aim(onRoad, pathDirection);
        Approach();
    }
}

void Vexar_Camera::OnDisable() {
    Vexar_Events::Instance().OnPlayerSpawned.Unsubscribe(this);

    // Instance() would make a new manager while the run is being torn down.
    if (auto* inputs = engine::FindInstance<vehicle::Drovik_InputManager>()) {
        inputs->OnChangedCamera.Unsubscribe(this);
    }
}

void Vexar_Camera::Aim(Vec3 onRoad, Vec3 pathDirection) {
    const bool isTop = cameraMode == CameraMode::Top;
    const Vec3 car = player->Object().Position();

    // Normalizing keeps the distance exact whatever the direction's length. For a road point at z
    // 100, a road along +z and a distance of 8.5, the camera aims for z 91.5.
    targetPosition =
        onRoad - engine::Normalized(pathDirection) * (isTop ? distance_Top : distance_TPS);
    // The height counts from the car, not from the road point.
    targetPosition.y = car.y + (isTop ? height_Top : height_TPS);
    // Swaps the road's middle for the car's own line, along the world's x axis only.
    if (cameraMode == CameraMode::TPS_Fixed) {
        targetPosition.x = car.x;
    }

    targetRotation = engine::LookRotation(pathDirection) * (isTop ? rotation_Top : rotation_TPS);
}

void Vexar_Camera::Approach() const {
    // The signed yaw still to be turned. With 5 degrees left and a multiplier of 4 the camera
    // rolls by -20, and the lean fades as the gap closes.
    const float turn =
        engine::DeltaAngle(Object().EulerAngles().y, engine::EulerAngles(targetRotation).y);
    const engine::Quat lean = engine::Euler(0, 0, tilt ? -turn * tiltMultiplier : 0);
    // Closes part of the sideways gap each frame: a tenth of it for a frame of 0.02 s.
    const float x =
        engine::Lerp(Object().Position().x, targetPosition.x, Time::Delta() * SIDEWAYS_RESPONSE);

    // Height and z are taken over at once, so the camera does not fall behind at speed; only x and
    // the rotation are eased.
    Object().SetPose(
        {x, targetPosition.y, targetPosition.z},
        engine::Slerp(Object().Rotation(), targetRotation * lean, rotationSpeed * Time::Delta()));
}

void Vexar_Camera::CrashCamera() const {
    const Vec3 wreck = player->Object().Position();
    Object().LookAt(wreck);
    // LookAt sets the rotation afresh, so the roll has to follow it and does not add up from frame
    // to frame.
    Object().Rotate({0, 0, CRASH_ROLL});

    const float distance = glm::distance(Object().Position(), wreck);
    // The view narrows with distance: 35 at the wreck, 20 at 25 units, 5 at 50.
    actualCamera->fieldOfView =
        engine::Lerp(CRASH_WIDEST_VIEW, CRASH_NARROWEST_VIEW, distance / CRASH_ZOOM_DISTANCE);
}

} // namespace highway
