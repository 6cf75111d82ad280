#pragma once

#include "engine/render/VirtualCamera.h"

namespace game {

/// Holds the camera that follows the car in a race.
class CameraService final : public engine::Component {
public:
    void SetFollow(engine::SceneObject& target) const { gameplayCamera->follow = target; }

    engine::Handle<engine::VirtualCamera> gameplayCamera;
};

} // namespace game
