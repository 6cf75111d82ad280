/*
 * Listens to the collider on its own object and passes refillSpeed to the tank of each vehicle
 * that stays inside.
 */
#include "vehicle/aids/Drovik_GasStation.h"

#include "engine/physics/Collider.h"
#include "vehicle/aids/Drovik_FuelTank.h"

namespace vehicle {

void Drovik_GasStation::OnCreate() {
    Object().Require<engine::Collider>().OnTriggerStay.Subscribe(this, &Drovik_GasStation::Serve);
}

void Drovik_GasStation::Serve(const engine::Collider& visitor) const {
    // The visiting collider may belong to a child of the vehicle, so the controller is sought
    // upwards.
    const auto* car = visitor.Object().GetInParent<Drovik_CarController>();
    const Drovik_OtherAddons* addons = car != nullptr ? car->OtherAddonsManager() : nullptr;
    if (addons != nullptr && addons->FuelTank() != nullptr) {
        addons->FuelTank()->Refill(refillSpeed);
    }
}

} // namespace vehicle
