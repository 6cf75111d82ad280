/*
 * Drains the tank in each frame that the engine runs, and can stop the engine when nothing is
 * left. Refilling is capped at the level noted in the first frame.
 */
#include "vehicle/aids/Drovik_FuelTank.h"

#include "engine/scene/Time.h"
#include "vehicle/drivetrain/Drovik_Engine.h"

namespace vehicle {

namespace {

/// Litres a second for each rpm and each unit of consumption.
constexpr float BURN_RATE = 5e-7F;

} // namespace

void Drovik_FuelTank::Refill(float amount) {
    fuelTankCapacity =
        std::min(fuelTankCapacity + amount * engine::Time::Delta(), _fuelTankCapacityDefault);
}

void Drovik_FuelTank::OnFrame() {
    fuelTankFillAmount = engine::InverseLerp(0, _fuelTankCapacityDefault, fuelTankCapacity);

    Drovik_Engine* motor = CarController().Engine();
    if (motor == nullptr || !motor->engineRunning) {
        return;
    }

    // At 3000 rpm and a consumption of 20 this burns 0.03 litres a second, so 60 litres last 2000
    // seconds.
    fuelTankCapacity -= engine::Time::Delta() * motor->engineRPM * fuelConsumption * BURN_RATE;
    if (fuelTankCapacity < 0) {
        fuelTankCapacity = 0;
        if (stopEngine) {
            motor->StopEngine();
        }
    }
}

} // namespace vehicle
