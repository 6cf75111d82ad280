/*
 * Writes the steering numbers of the current mode to the front axle. Init must come first, as it
 * supplies the mode and the car; until then OnFrame does nothing.
 */
#include "game/car/CustomizeCarController.h"

#include "game/car/CarPlayerActor.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/wheels/Drovik_Axle.h"

namespace game {

void CustomizeCarController::Init(LevelMode mode, CarPlayerActor& carActor) {
    _mode = mode;
    _carActor = carActor;

    ApplySteeringLock();
    // Set once here, whereas the angle and the multiplier are written again every frame.
    carActor.CarController().FrontAxle()->steerSpeed = GetValue(steerSpeed.idle, steerSpeed.race);
}

void CustomizeCarController::OnFrame() {
    if (_carActor) {
        ApplySteeringLock();
    }
}

void CustomizeCarController::ApplySteeringLock() const {
    vehicle::Drovik_Axle& axle = *_carActor->CarController().FrontAxle();
    axle.maxSteerAngle = GetValue(wheelMaxAngle.idle, wheelMaxAngle.race);
    axle.steerMultiplier = GetValue(steerMultiplier.idle, steerMultiplier.race);
}

} // namespace game
