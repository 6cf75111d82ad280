#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vehicle {

/// How brightly a lamp that shines along its forward axis flares in the main camera: 1 from
/// straight ahead at four metres, less from farther away, and 0 from the side or from behind.
[[nodiscard]] inline float FlareView(const engine::SceneObject& lamp) {
    constexpr float LOSS_PER_DEGREE = 0.0111F;
    constexpr float FULL_DISTANCE = 4;
    constexpr float NEAREST = 0.1F;

    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return 0;
    }

    const engine::Vec3 toCamera = camera->Object().Position() - lamp.Position();
    const float facing = 1 - LOSS_PER_DEGREE * engine::Angle(lamp.Forward(), toCamera);
    return std::max(facing, 0.0F) * FULL_DISTANCE / std::max(glm::length(toCamera), NEAREST);
}

} // namespace vehicle
