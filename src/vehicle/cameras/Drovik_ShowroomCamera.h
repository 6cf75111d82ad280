#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vehicle {

/// Circles its object round a car on display, by itself or as it is dragged.
class Drovik_ShowroomCamera final : public engine::Component {
public:
    /// `delta` is in canvas units.
    void OnDrag(engine::Vec2 delta);

    engine::Handle<engine::SceneObject> target;
    float distance = 10;

    /// Where it looks, from the target.
    engine::Vec3 aimOffset{0, 0.5F, 0};

    /// Circles by itself, at orbitSpeed degrees a second.
    bool orbitingNow = true;
    float orbitSpeed = 5;
    float dragSpeed = 10;

    /// Yaw and pitch.
    float orbitX = 0;
    float orbitY = 15;
    float minY = 5;
    float maxY = 35;

private:
    void OnLateFrame() override;
};

} // namespace vehicle
