#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/car/IIdleOnlyComponent.h"
#include "game/car/IPlayerCarService.h"

namespace game {

/// Turns the idle car's body along its lane, the more firmly the faster it goes.
class CarSteeringHelper final : public engine::Component, public IIdleOnlyComponent {
public:
    void Construct(IPlayerCarService& carService) { _carService = &carService; }

    void SetEnable(bool value) override { SetEnabled(value); }

    /// Degrees a second, at low and at high speed.
    engine::Vec2 rotationSpeedMinMax;

    /// A turn of fewer degrees than this is not made.
    float jitterThreshold = 0.01F;

private:
    void OnFrame() override;

    IPlayerCarService* _carService = nullptr;
};

} // namespace game
