#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/garage/GarageCameraTargetPositions.h"

namespace engine {
class VirtualCamera;
} // namespace engine

namespace game {

/// The yaw and the pitch from which one part of the car is best seen.
struct CameraPosition {
    GarageCameraTargetPositions targetPosition = GarageCameraTargetPositions::Default;
    float TargetX = 0;
    float TargetY = 0;
};

/// Orbits the garage's car under the player's finger, and backs away as its long side comes into
/// view. X is the yaw and Y the pitch, in degrees; at yaw 0 the camera looks along +z.
class GarageCamera final : public engine::Component {
public:
    void SetTarget(engine::SceneObject& car);

    /// Turns to the view's preset; stays where it is when there is none.
    void SetCameraPosition(GarageCameraTargetPositions view);

    /// Turns to the start angles.
    void Rotate();

    /// Turns to `targetPosition`, for trying out a preset.
    void RotateByPosition() { SetCameraPosition(targetPosition); }

    [[nodiscard]] static bool IsPointerOverUIObject();

    /// On this object, which it turns towards the car.
    engine::Handle<engine::VirtualCamera> virtualCamera;
    engine::Handle<engine::SceneObject> target;

    /// Metres by which the aim shifts sideways at a full side view.
    float cameraOffsetX = 0.25F;

    /// Metres from the car, seen from an end and from a side.
    float distanceToTargetMin = 5;
    float distanceToTargetMax = 8;

    /// Their product is the gain of a drag.
    float rotationStrength = 100;
    float rotationSpeed = 5;

    float minYAngle = -30;
    float maxYAngle = 60;

    /// Per second.
    float smoothSpeed = 10;

    std::vector<CameraPosition> cameraPositions;
    GarageCameraTargetPositions targetPosition = GarageCameraTargetPositions::Default;
    float targetX = 0;
    float targetY = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void Drag(engine::Vec2 pointer);
    void Orbit();

    /// The share of any lag that is made up in this frame.
    [[nodiscard]] float CatchUp() const;

    engine::Vec2 _lastMousePosition;
    float _targetX = 0;
    float _targetY = 0;
    float _currentX = 0;
    float _currentY = 0;
    float _distanceToTarget = 0;
    bool _isDragging = false;
};

} // namespace game
