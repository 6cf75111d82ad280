#pragma once

#include "engine/async/Task.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/car/IPlayerCarService.h"
#include "game/car/IRaceOnlyComponent.h"
#include "game/car/IUserInput.h"
#include "game/idle/CarUpgradesService.h"
#include "game/race/NitroService.h"

namespace vehicle {
class Drovik_CarController;
}

namespace game {

/// Works the pedals in a race: cruises up to the power upgrade's speed and, while the screen is not
/// held, brakes behind the traffic in the right lane. Speeds are in km/h.
class RaceCarMovementHandler final : public engine::Component, public IRaceOnlyComponent {
public:
    /// Each from 0 to 1.
    struct Pedals {
        float throttle = 0.0F;
        float brake = 0.0F;
    };

    void Construct(IUserInput& userInput, IPlayerCarService& playerCarService,
                   NitroService* nitroService, CarUpgradesService& carUpgradesService);

    void SetActive(bool isActive) override { SetEnabled(isActive); }

    /// Brakes for good, at the finish.
    void Stop();

    /// With a free road. Once the car has been over its top speed, the throttle comes back slowly.
    Pedals Cruise(float speed, bool isNitroActive, float deltaTime);

    /// `gap` metres behind a car that drives at `speedAhead`.
    Pedals Follow(float speed, float gap, float speedAhead);

    float maxSpeed = 80.0F;

    /// Metres: the current braking distance, and its value at low and at high speed.
    float autoBrakeDistance = 40.0F;
    engine::Vec2 autoBrakeDistanceMinMax{26.0F, 40.0F};

    /// The cruising throttle, and the most that is given while braking behind traffic.
    float accelerateLeftLane = 0.6F;
    float accelerateRightLane = 0.3F;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Task<> ReEnableEngine();
    void Press(Pedals pedals);

    engine::Handle<vehicle::Drovik_CarController> _car;
    engine::Handle<IUserInput> _userInput;
    engine::Handle<IPlayerCarService> _playerCarService;
    engine::Handle<NitroService> _nitroService;
    engine::Handle<CarUpgradesService> _carUpgradesService;
    float _tempAccelerateLeftLane = 0.0F;
};

} // namespace game
