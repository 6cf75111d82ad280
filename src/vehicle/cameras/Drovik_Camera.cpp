/*
 * Poses the player's camera late in each frame from the active vehicle. One path copies the pose
 * and field of view of the cinematic camera; the other settles the orbit angles and then chases
 * the car. Drags only add to those angles and restart the timer, and the next chase frame limits
 * and uses them. While there is no active vehicle the camera stays where it is.
 */
#include "vehicle/cameras/Drovik_Camera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/input/Drovik_InputManager.h"
#include "vehicle/services/Drovik_SceneManager.h"

namespace vehicle {

using engine::SceneObject;
using engine::Time;

namespace {

constexpr float DRAG_DIVISOR = 1000;
constexpr float ORBIT_REST_SECONDS = 2;
constexpr float MIN_PITCH = 2;
constexpr float MAX_PITCH = 70;

/// The share of an angle that is made up in a second.
constexpr float TURN_RATE = 4;

} // namespace

void Drovik_CinematicCamera::Watch(const SceneObject& car) {
    // The post stands still while the car passes. By default a new one is about 16.6 from the car,
    // well inside the 30 allowed; an offset longer than maxDistance would move the post on every
    // frame.
    if (glm::distance(Object().Position(), car.Position()) > maxDistance) {
        Object().SetPosition(car.TransformPoint(postOffset));
    }
    Object().LookAt(car.Position());
}

void Drovik_FOVForCinematicCamera::OnCreate() {
    cinematicCamera = Object().GetInParent<Drovik_CinematicCamera>();
}

void Drovik_FOVForCinematicCamera::OnFrame() {
    if (cinematicCamera) {
        cinematicCamera->targetFOV = FOV;
    }
}

void Drovik_Camera::OnDrag(engine::Vec2 delta) {
    if (useOrbitOnlyHolding) {
        // At an orbitXSpeed of 200, a drag of 100 units turns the yaw by 100 * 200 / 1000 = 20
        // degrees.
        orbitX += delta.x * orbitXSpeed / DRAG_DIVISOR;
        orbitY -= delta.y * orbitYSpeed / DRAG_DIVISOR;
        orbitResetTimer = 0;
    }
}

void Drovik_Camera::OnCreate() {
    Drovik_SceneManager::Instance().activePlayerCamera = this;
    Drovik_InputManager::Instance().OnChangedCamera.Subscribe(this, &Drovik_Camera::ChangeCamera);
}

void Drovik_Camera::OnLateFrame() {
    const auto& car = Drovik_SceneManager::Instance().activePlayerVehicle;
    if (!car) {
        return;
    }

    auto& lens = Object().Require<engine::Camera>();
    if (_isCinematic && cinematicCamera) {
        cinematicCamera->Watch(car->Object());
        Object().SetPose(cinematicCamera->Object().Position(),
                         cinematicCamera->Object().Rotation());
        lens.fieldOfView = cinematicCamera->targetFOV;
    } else {
        SettleOrbit();
        Chase(car->Object());
        lens.fieldOfView = fieldOfView;
    }
}

void Drovik_Camera::SettleOrbit() {
    // The limits hold for pitch and orbit together: with a pitch of 16, orbitY stays between -14
    // and 54.
    orbitY = engine::Clamp(orbitY, MIN_PITCH - pitch, MAX_PITCH - pitch);
    orbitResetTimer += Time::Delta();

    if (!orbitHolding && orbitResetTimer > ORBIT_REST_SECONDS) {
        // At 60 frames a second each step closes 4 / 60, about 7%, of what is left, so the swing
        // starts fast and fades out. orbitX is never limited and may exceed a full turn, hence the
        // angular form.
        orbitX = engine::LerpAngle(orbitX, 0, TURN_RATE * Time::Delta());
        orbitY = engine::Lerp(orbitY, 0, TURN_RATE * Time::Delta());
    }
}

void Drovik_Camera::Chase(const SceneObject& car) {
    // Only the car's heading is smoothed. The orbit is added afterwards, so a drag shows without
    // lag.
    _yaw = engine::LerpAngle(_yaw, car.EulerAngles().y, TURN_RATE * Time::Delta());

    const engine::Quat rotation = engine::Euler(pitch + orbitY, _yaw + orbitX, 0);
    const engine::Vec3 aim = car.Position() + engine::UP * aimHeight;
    Object().SetPose(aim - rotation * engine::FORWARD * distance, rotation);
}

} // namespace vehicle
