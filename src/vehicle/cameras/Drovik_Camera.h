#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vehicle {

/// Watches from a post ahead of the car, and moves on to a new one when the car is far away.
class Drovik_CinematicCamera final : public engine::Component {
public:
    void Watch(const engine::SceneObject& car);

    float targetFOV = 60;
    float maxDistance = 30;

    /// Of a new post, in the car's space.
    engine::Vec3 postOffset{4, 1.5F, 16};
};

/// Gives the cinematic camera above it its field of view.
class Drovik_FOVForCinematicCamera final : public engine::Component {
public:
    engine::Handle<Drovik_CinematicCamera> cinematicCamera;
    float FOV = 30;

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// Keeps the Camera on the same object behind the player's vehicle. The driver's camera command
/// switches to the cinematic camera and back.
class Drovik_Camera final : public engine::Component {
public:
    /// `delta` is in canvas units.
    void OnDrag(engine::Vec2 delta);

    void ChangeCamera() { _isCinematic = !_isCinematic; }

    /// Optional.
    engine::Handle<Drovik_CinematicCamera> cinematicCamera;

    float distance = 11;
    float pitch = 16;
    float aimHeight = 1.2F;
    float fieldOfView = 58;

    /// Drags turn the camera round the car. It swings back a while after the last.
    bool useOrbitOnlyHolding = true;
    bool orbitHolding = false;
    float orbitXSpeed = 200;
    float orbitYSpeed = 100;

    /// Degrees added to the yaw and to the pitch.
    float orbitX = 0;
    float orbitY = 0;
    float orbitResetTimer = 0;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void SettleOrbit();
    void Chase(const engine::SceneObject& car);

    float _yaw = 0;
    bool _isCinematic = false;
};

} // namespace vehicle
