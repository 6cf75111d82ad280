#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/car/IIdleOnlyComponent.h"
#include "game/car/IPlayerCarService.h"
#include "game/car/IUserInput.h"
#include "game/idle/BoostersService.h"
#include "game/idle/CarStaminaSystem.h"
#include "game/idle/CarUpgradesService.h"

namespace vehicle {
class Drovik_CarController;
struct Drovik_Inputs;
} // namespace vehicle

namespace game {

class ExhaustAccelerationEffects;

/// The pedals of the idle car. A tap starts a drive, which lasts while the finger stays down and
/// the fatigue bar is not full; the rest of the time the car falls back to a cruise.
class CarAccelerationHandler final : public engine::Component, public IIdleOnlyComponent {
public:
    /// Only the idle scene has boosters and fatigue.
    void Construct(IPlayerCarService& carService, IUserInput& userInput,
                   const CarUpgradesService& upgrades, const BoostersService* boosters,
                   CarStaminaSystem* stamina);

    void SetEnable(bool value) override { SetEnabled(value); }

    /// In km/h: the Power upgrade's, or a booster's while one runs.
    [[nodiscard]] float MaxSpeed() const;

    engine::Handle<ExhaustAccelerationEffects> exhaustAccelerationEffects;

    /// It does nothing without this.
    bool isIdleMode = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartDrive();
    void Drive(vehicle::Drovik_Inputs& pedals);
    void Coast(vehicle::Drovik_Inputs& pedals) const;

    IPlayerCarService* _carService = nullptr;
    IUserInput* _userInput = nullptr;
    const CarUpgradesService* _upgrades = nullptr;
    const BoostersService* _boosters = nullptr;
    CarStaminaSystem* _stamina = nullptr;

    engine::Handle<vehicle::Drovik_CarController> _car;

    /// This drive began in a low gear, and the exhaust has not spat fire yet.
    bool _isFireDue = false;
};

} // namespace game
