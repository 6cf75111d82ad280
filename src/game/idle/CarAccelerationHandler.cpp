/*
 * Turns the player's touch into throttle and brake for the idle car. A tap starts the use of
 * stamina and arms the exhaust effects; each frame then either drives or coasts. CarStaminaSystem
 * ends its use by itself when the bar is full, so a finger still held down coasts until the next
 * tap.
 */
#include "game/idle/CarAccelerationHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/idle/ExhaustAccelerationEffects.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/input/Drovik_Inputs.h"

namespace game {
namespace {

constexpr float DRIVE_THROTTLE = 0.4F;
constexpr float SLOWING_THROTTLE = 0.1F;
constexpr float CRUISE_THROTTLE = 0.2F;

// Counted from 0.
constexpr int SMOKE_GEAR = 0;
constexpr int FIRE_GEAR = 2;

} // namespace

void CarAccelerationHandler::Construct(IPlayerCarService& carService, IUserInput& userInput,
                                       const CarUpgradesService& upgrades,
                                       const BoostersService* boosters, CarStaminaSystem* stamina) {
    _carService = &carService;
    _userInput = &userInput;
    _upgrades = &upgrades;
    _boosters = boosters;
    _stamina = stamina;
}

float CarAccelerationHandler::MaxSpeed() const {
    // The null check comes first because boosters are absent outside the idle scene. Both boosters
    // share one limit, so running them together adds nothing.
    const bool isBoosted = _boosters != nullptr && (_boosters->IsActive(BoosterType::Speed) ||
                                                    _boosters->IsActive(BoosterType::SuperCar));
    return isBoosted ? _boosters->Config().superCarMaxSpeed
                     : _upgrades->GetValue(UpgradeType::Power);
}

void CarAccelerationHandler::OnFirstFrame() {
    // _car is set only here, so the test of it in OnFrame also guards the use of _stamina, which
    // may be null.
    if (isIdleMode && _stamina != nullptr) {
        _car = Object().Require<vehicle::Drovik_CarController>();
        _userInput->OnTap.Subscribe(this, &CarAccelerationHandler::StartDrive);
    }
}

void CarAccelerationHandler::StartDrive() {
    _stamina->StartUse();
    // A drive begun in gear 0 or 1 owes one burst of fire on reaching gear 2; one begun in gear 2
    // or above owes none.
    _isFireDue = _car->currentGear < FIRE_GEAR;

    if (_car->currentGear == SMOKE_GEAR) {
        exhaustAccelerationEffects->PlayCurrentExhaustSmoke();
    }
}

void CarAccelerationHandler::OnFrame() {
    vehicle::Drovik_Inputs* pedals = _carService->Input();
    if (!_car || pedals == nullptr) {
        return;
    }

    if (_userInput->IsHold() && _stamina->InUse()) {
        Drive(*pedals);
    } else {
        _stamina->StopUse();
        Coast(*pedals);
    }
}

void CarAccelerationHandler::Drive(vehicle::Drovik_Inputs& pedals) {
    if (_isFireDue && _car->currentGear == FIRE_GEAR) {
        _isFireDue = false;
        exhaustAccelerationEffects->PlayCurrentExhaustFire();
    }

    // Above the limit the throttle is cut without braking, so the car slows down by itself.
    pedals.throttleInput = _car->speed > MaxSpeed() ? 0 : DRIVE_THROTTLE;
    pedals.brakeInput = 0;
}

void CarAccelerationHandler::Coast(vehicle::Drovik_Inputs& pedals) const {
    const float minSpeed = _upgrades->Config().speedMin;
    const bool isTooFast = _car->speed > minSpeed;

    pedals.throttleInput = isTooFast ? SLOWING_THROTTLE : CRUISE_THROTTLE;
    // The brake grows with the excess speed: with a minimum of 40 and a limit of 120, a car at 80
    // brakes at 0.5.
    pedals.brakeInput = isTooFast ? engine::InverseLerp(minSpeed, MaxSpeed(), _car->speed) : 0;
}

} // namespace game
