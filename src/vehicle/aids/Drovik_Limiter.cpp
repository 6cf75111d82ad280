/*
 * Compares the speed with the current gear's limit in each frame and hands the result to the
 * engine as its fuel cut.
 */
#include "vehicle/aids/Drovik_Limiter.h"

#include "engine/log/Log.h"
#include "vehicle/drivetrain/Drovik_Engine.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"

namespace vehicle {

namespace {

constexpr float NO_LIMIT = 999;

} // namespace

void Drovik_Limiter::ResetLimits() {
    if (const Drovik_Gearbox* gearbox = CarController().Gearbox()) {
        limitSpeedAtGear.assign(gearbox->gearRatios.size(), NO_LIMIT);
        return;
    }

    engine::LogError(
        "Gearbox couldn't found in your vehicle. Drovik_Limiter needs it to limit the "
        "speed per gear.");
    SetEnabled(false);
}

void Drovik_Limiter::OnFrame() {
    const Drovik_CarController& car = CarController();
    if (car.Gearbox() == nullptr) {
        return;
    }

    const int gear = car.Gearbox()->currentGear;
    // The size is tested first, so a gear beyond the end of the list is never looked up.
    limitingNow =
        gear < std::ssize(limitSpeedAtGear) && car.AbsoluteSpeed() > limitSpeedAtGear[gear];
    if (Drovik_Engine* motor = car.Engine()) {
        // Written when false too, so that the cut ends once the speed drops.
        motor->cutFuel = limitingNow;
    }
}

} // namespace vehicle
