#include "game/reveal/CarSlotController.h"

#include "engine/async/Wait.h"
#include "vehicle/Drovik_CarController.h"

namespace game {
namespace {

/// In metres.
constexpr float ARRIVAL_DISTANCE = 1;

} // namespace

void CarSlotController::ShowCar(int index) {
    _drivingCar = carsInputs.at(index);
    _drivingCar->CarController().Object().Parent()->SetActive(true);

    // Switched off, the part stops reading the player's controls and keeps what is written here.
    _drivingCar->SetEnabled(false);
    _drivingCar->throttleInput = 1;
    _drivingCar->steerInput = 1;
}

void CarSlotController::OnPhysicsStep() {
    if (!_drivingCar ||
        glm::distance(_drivingCar->Object().Position(), moveTo->Position()) >= ARRIVAL_DISTANCE) {
        return;
    }

    _drivingCar->throttleInput = 0;
    _drivingCar->brakeInput = 1;
    _drivingCar = nullptr;
    engine::CallAfter(this, timeToStop, [this] { Completed.Invoke(); });
}

} // namespace game
