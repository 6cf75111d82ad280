#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/car/IPlayerCarService.h"

namespace game {

/// Slides its object sideways within its parent, after the car.
class FollowerForTarget final : public engine::Component {
public:
    void Construct(IPlayerCarService& carService);

    /// Seconds that it takes to catch up.
    float dampingSpeed = 2;

    /// Metres that it may go to either side.
    float boundariesX = 2;

private:
    void OnFrame() override;

    IPlayerCarService* _carService = nullptr;
    engine::Vec3 _startLocalPosition;
    float _velocity = 0;
};

/// Moves and turns its object towards the point of the road's path that is nearest to the car.
class SmoothCameraFollow final : public engine::Component {
public:
    void Construct(IPlayerCarService& carService) { _carService = &carService; }

    /// In m/s.
    float speed = 5;
    float rotationSpeed = 5;

private:
    void OnFrame() override;

    IPlayerCarService* _carService = nullptr;
};

} // namespace game
