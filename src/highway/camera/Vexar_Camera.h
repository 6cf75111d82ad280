#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
}

namespace highway {

class Vexar_Player;

/// The chase camera of a scored run. It follows the road rather than the car's nose, leans into
/// bends, and stays behind to watch the car once it has crashed.
class Vexar_Camera final : public engine::Component {
public:
    /// The first two keep to the middle of the road, the last to the car's own line.
    enum class CameraMode { Top, TPS, TPS_Fixed };

    [[nodiscard]] int CameraModeIndex() const { return static_cast<int>(cameraMode); }
    void ChangeCameraMode();

    engine::Handle<Vexar_Player> player;
    engine::Handle<engine::Camera> actualCamera;
    CameraMode cameraMode = CameraMode::Top;

    // Metres above and behind the car, and the turn from the road's direction.
    float height_Top = 2.5F;
    float distance_Top = 8.5F;
    engine::Quat rotation_Top;
    float height_TPS = 2.5F;
    float distance_TPS = 8.5F;
    engine::Quat rotation_TPS;

    float rotationSpeed = 2;
    bool tilt = true;
    /// Degrees of roll for each degree that the camera has yet to turn.
    float tiltMultiplier = 4;

    /// The pose that is being approached.
    engine::Vec3 targetPosition;
    engine::Quat targetRotation;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void Aim(engine::Vec3 onRoad, engine::Vec3 pathDirection);
    void Approach() const;
    void CrashCamera() const;
};

} // namespace highway
