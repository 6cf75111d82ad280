#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

namespace showroom {

/// Circles the shown car slowly, and follows the player's drags. Angles are in degrees.
class Vexar_Camera_Showroom final : public engine::Component {
public:
    /// Takes one whole turn off an angle that is beyond one before it clamps it.
    [[nodiscard]] static float ClampAngle(float angle, float min, float max);

    void ToggleAutoRotation(bool state) { orbitingNow = state; }
    void OnDrag(const engine::PointerEvent& pointerData);

    /// For a scene: aims at where the showroom puts its cars, if there is a showroom.
    void TargetSpawnLocation();

    engine::Handle<engine::SceneObject> target;
    float distance = 8;

    bool orbitingNow = true;
    /// In degrees a second.
    float orbitSpeed = 5;
    float smoothSpeed = 5;

    // The limits of the pitch.
    float minY = 5;
    float maxY = 35;
    float dragSpeed = 10;

    // The yaw and the pitch that are being approached.
    float orbitX = 0;
    float orbitY = 0;

private:
    void OnEnable() override;
    void OnLateFrame() override;
};

/// Hands the drags on its rectangle to the showroom's camera.
class Vexar_UI_MobileDrag final : public engine::Component, public engine::IDragHandler {
public:
    engine::Handle<Vexar_Camera_Showroom> showroomCamera;

private:
    void OnDrag(const engine::PointerEvent& event) override { showroomCamera->OnDrag(event); }
};

} // namespace showroom
