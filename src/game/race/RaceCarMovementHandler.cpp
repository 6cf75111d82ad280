/*
 * Drives the car by choosing throttle and brake each frame. OnFrame first fetches the car
 * controller, then uses Cruise on a free road or while the player holds, and Follow behind a
 * traffic car. Both return pedals that Press hands to the car's input, where they stay until the
 * next Press. The top speed comes from the power upgrade and limits both modes.
 */
#include "game/race/RaceCarMovementHandler.h"

#include "engine/async/Wait.h"
#include "engine/log/Log.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/IPlayerCarService.h"
#include "game/car/IUserInput.h"
#include "game/car/NpcDetector.h"
#include "game/idle/CarUpgradesService.h"
#include "game/race/NitroService.h"
#include "game/traffic/SimpleTrafficCar.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/drivetrain/Drovik_Engine.h"
#include "vehicle/input/Drovik_Inputs.h"

namespace game {

using engine::InverseLerp;
using engine::Lerp;

namespace {

/// Above this speed the throttle has to climb back, by this much in a second.
constexpr float RAMP_SPEED = 50.0F;
// After a cut to zero, 3 seconds above the ramp speed bring the throttle back to 0.3, unless its
// cap is lower.
constexpr float RAMP_RATE = 0.1F;

/// The speeds at which the braking distance is shortest and longest.
constexpr float SHORT_BRAKING_SPEED = 25.0F;
constexpr float LONG_BRAKING_SPEED = 200.0F;

/// This close and this slow, the car creeps along with the one ahead.
constexpr float CREEP_GAP = 35.0F;
constexpr float CREEP_SPEED = 30.0F;

/// The creeping throttle, by how much faster the car ahead is.
constexpr float GENTLE_CREEP_THROTTLE = 0.02F;
constexpr float GENTLE_CREEP_LEAD = 1.0F;
constexpr float BRISK_CREEP_THROTTLE = 0.2F;
constexpr float BRISK_CREEP_LEAD = 10.0F;

} // namespace

// `nitroService` may be null, and the car then drives without nitro.
void RaceCarMovementHandler::Construct(IUserInput& userInput, IPlayerCarService& playerCarService,
                                       NitroService* nitroService,
                                       CarUpgradesService& carUpgradesService) {
    _userInput = userInput;
    _playerCarService = playerCarService;
    _nitroService = nitroService;
    _carUpgradesService = carUpgradesService;
}

void RaceCarMovementHandler::Stop() {
    // Pressed before disabling, because OnFrame no longer runs afterwards and this brake has to
    // hold.
    Press({.brake = 1.0F});
    SetEnabled(false);
}

void RaceCarMovementHandler::OnFirstFrame() {
    maxSpeed = _carUpgradesService->GetValue(UpgradeType::Power);
}

void RaceCarMovementHandler::OnFrame() {
    if (!_car) {
        _car = _playerCarService->Player()->CarController();
        ReEnableEngine();
        return;
    }

    const NpcDetector* detector = _playerCarService->NpcDetector();
    // Without a detector the pedals stay as they were last pressed.
    if (detector == nullptr) {
        return;
    }

    // An obstacle that is no traffic car leaves this null, and the car cruises on.
    const SimpleTrafficCar* ahead = detector->HasObstacle() ? detector->LastTrafficCar() : nullptr;
    if (ahead == nullptr || _userInput->IsHold()) {
        const bool isNitroActive = _nitroService && _nitroService->IsActive();
        Press(Cruise(_car->speed, isNitroActive, engine::Time::Delta()));
    } else {
        Press(Follow(_car->speed, detector->DistanceToObstacle(), ahead->Speed2()));
    }
}

RaceCarMovementHandler::Pedals RaceCarMovementHandler::Cruise(float speed, bool isNitroActive,
                                                              float deltaTime) {
    // Checked before nitro, so even a burn can't push the throttle beyond the top speed. Zeroing
    // the ramp makes the throttle return gradually once the car has slowed, instead of jumping
    // between full and none around the limit.
    if (speed > maxSpeed) {
        _tempAccelerateLeftLane = 0.0F;
        return {};
    }

    if (isNitroActive) {
        return {.throttle = 1.0F};
    }

    if (speed > RAMP_SPEED) {
        _tempAccelerateLeftLane += RAMP_RATE * deltaTime;
    } else {
        // At low speed the ramp is kept at its cap, so a car pulling away gets the whole cruising
        // throttle at once.
        _tempAccelerateLeftLane = accelerateLeftLane;
    }
    return {.throttle = std::min(_tempAccelerateLeftLane, accelerateLeftLane)};
}

RaceCarMovementHandler::Pedals RaceCarMovementHandler::Follow(float speed, float gap,
                                                              float speedAhead) {
    // A speed of 112.5 lies halfway between 25 and 200 and gives the middle of the two distances.
    autoBrakeDistance = Lerp(autoBrakeDistanceMinMax.x, autoBrakeDistanceMinMax.y,
                             InverseLerp(SHORT_BRAKING_SPEED, LONG_BRAKING_SPEED, speed));

    Pedals pedals;
    if (gap > CREEP_GAP || speed > CREEP_SPEED) {
        // With a braking distance of 40 and a gap of 10, `room` is 0.25: the throttle is at most
        // 0.25 and the brake 0.75.
        const float room = InverseLerp(0.0F, autoBrakeDistance, gap);
        pedals = {.throttle = std::min(room, accelerateRightLane), .brake = 1.0F - room};
    } else {
        // If the car ahead is faster by 5.5, `lead` is 0.5 and the throttle 0.11, halfway between
        // gentle and brisk.
        const float lead = InverseLerp(GENTLE_CREEP_LEAD, BRISK_CREEP_LEAD, speedAhead - speed);
        pedals.throttle = Lerp(GENTLE_CREEP_THROTTLE, BRISK_CREEP_THROTTLE, lead);
    }

    // Only the throttle is cut; braking for the car ahead goes on.
    if (speed > maxSpeed) {
        pedals.throttle = 0.0F;
    }
    return pedals;
}

// The engine is off from the frame in which OnFrame gets the controller until the end of that
// frame.
engine::Task<> RaceCarMovementHandler::ReEnableEngine() {
    engine::LogInfo("Re-Enable car engine");
    _car->Engine()->SetEnabled(false);

    co_await engine::EndOfFrame();
    _car->Engine()->SetEnabled(true);
}

void RaceCarMovementHandler::Press(Pedals pedals) {
    _playerCarService->Input()->throttleInput = pedals.throttle;
    _playerCarService->Input()->brakeInput = pedals.brake;
}

} // namespace game
