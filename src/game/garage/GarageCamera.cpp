/*
 * Orbits a camera around a target by chasing wanted angles with smoothed ones. Presets and drags
 * change only the wanted yaw and pitch; Orbit closes part of the gap each frame and places the
 * camera. OnLateFrame then derives the aim shift and the distance from the resulting yaw, and the
 * next Orbit uses that distance.
 */
#include "game/garage/GarageCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiEvents.h"

namespace game {

using engine::Input;
using engine::Lerp;
using engine::PerRun;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float FULL_TURN = 360.0F;

} // namespace

void GarageCamera::SetTarget(engine::SceneObject& car) {
    target = car;
    virtualCamera->lookAt = car;
}

// Example: at a wanted yaw of 800 and a preset of 90, two whole turns are kept, giving 720 + 90 =
// 810. From -800 the result is -720 + 90 = -630.
void GarageCamera::SetCameraPosition(GarageCameraTargetPositions view) {
    const auto preset = std::ranges::find(cameraPositions, view, &CameraPosition::targetPosition);
    if (preset == cameraPositions.end()) {
        return;
    }

    // Keeping the whole turns spares the view from unwinding all that the player has dragged.
    _targetX = FULL_TURN * std::trunc(_targetX / FULL_TURN) + preset->TargetX;
    _targetY = preset->TargetY;
}

void GarageCamera::Rotate() {
    _targetX = targetX;
    _targetY = targetY;
}

bool GarageCamera::IsPointerOverUIObject() {
    return engine::IsOverUi(PerRun<Input>().PointerPosition());
}

void GarageCamera::OnFirstFrame() {
    // Starts at the near distance, as easing from zero would begin inside the car.
    _distanceToTarget = distanceToTargetMin;
    Rotate();
    Time::SetScale(1);
}

void GarageCamera::OnFrame() {
    if (!target) {
        return;
    }

    const Input& input = PerRun<Input>();
    if (input.WasMousePressed()) {
        // The press decides for the whole drag: one that starts on the UI never turns the camera,
        // even if the pointer later leaves it.
        _isDragging = !IsPointerOverUIObject();
        if (!_isDragging) {
            return;
        }
        // Without this, the first drag step would count the travel since the previous drag as one
        // jump.
        _lastMousePosition = input.PointerPosition();
    }

    if (_isDragging && input.IsMouseHeld()) {
        Drag(input.PointerPosition());
    }
    Orbit();
}

void GarageCamera::OnLateFrame() {
    // 1 at a full view of one side, -1 of the other, 0 at the ends.
    const float side = std::sin(Object().EulerAngles().y * engine::DEG_TO_RAD);

    Vec3& aim = virtualCamera->aimOffset;
    aim = Lerp(aim, Vec3(cameraOffsetX * side, 0, 0), CatchUp());

    // At a yaw of 30 degrees side is 0.5, so distances of 5 and 8 give 6.5. The absolute value
    // treats both sides alike.
    const float distance = Lerp(distanceToTargetMin, distanceToTargetMax, std::abs(side));
    _distanceToTarget = Lerp(_distanceToTarget, distance, CatchUp());
}

void GarageCamera::Drag(Vec2 pointer) {
    const auto& screen = PerRun<engine::Screen>();
    // Travel is a share of the screen, so the same swipe turns equally far at any resolution.
    const Vec2 travel = (pointer - _lastMousePosition) / Vec2(screen.width, screen.height);
    const Vec2 turn = travel * rotationStrength * rotationSpeed * Time::Delta();
    _lastMousePosition = pointer;

    _targetX += turn.x;
    // Pitch is held within its limits, while yaw may grow past a full turn.
    _targetY = engine::Clamp(_targetY - turn.y, minYAngle, maxYAngle);
}

void GarageCamera::Orbit() {
    _currentX = Lerp(_currentX, _targetX, CatchUp());
    _currentY = Lerp(_currentY, _targetY, CatchUp());

    const Vec3 view = engine::Euler(_currentY, _currentX, 0) * engine::FORWARD;
    // The camera sits behind its own line of sight: at zero yaw and pitch it is _distanceToTarget
    // from the car towards -z.
    const Vec3 desiredPosition = target->Position() - view * _distanceToTarget;
    Object().SetPosition(Lerp(Object().Position(), desiredPosition, CatchUp()));
}

float GarageCamera::CatchUp() const {
    // At speed 10, a frame of 0.02 s makes up 0.2 of the lag. From 0.1 s on the clamp gives 1, so
    // a slow frame lands on the goal instead of overshooting.
    return engine::Clamp01(Time::Delta() * smoothSpeed);
}

} // namespace game
