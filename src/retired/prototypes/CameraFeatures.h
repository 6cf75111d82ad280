#pragma once

#include "engine/render/VirtualCamera.h"
#include "game/car/IPlayerCarService.h"

namespace retired {

/// Makes a virtual camera follow the player's car as soon as there is one.
class AssignCamera final : public engine::Component {
public:
    void Constructor(game::IPlayerCarService& player) { _player = &player; }

    engine::Handle<engine::VirtualCamera> virtualCamera;

private:
    void OnFrame() override;

    game::IPlayerCarService* _player = nullptr;
};

/// Widens a virtual camera's view as the player's car speeds up.
class SpeedBasedFovChanger final : public engine::Component {
public:
    void Constructor(game::IPlayerCarService& carService) { _carService = &carService; }

    engine::Handle<engine::VirtualCamera> vCam;

    /// The field of view up to 37 km/h and from 180 km/h on.
    engine::Vec2 minMax{60, 65};
    float smoothTime = 0.2F;

private:
    void OnFrame() override;

    game::IPlayerCarService* _carService = nullptr;
    float _currentFovVelocity = 0;
};

} // namespace retired
