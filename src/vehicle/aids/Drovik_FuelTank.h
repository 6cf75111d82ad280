#pragma once

#include "vehicle/aids/Addon.h"

namespace vehicle {

/// Fuel that the engine burns by its revolutions.
class Drovik_FuelTank final : public Addon<Drovik_FuelTank> {
public:
    /// To the brim.
    void Refill() { fuelTankCapacity = _fuelTankCapacityDefault; }

    /// For one frame, at `amount` litres a second.
    void Refill(float amount);

    /// The litres in the tank. What it holds at the first frame counts as full.
    float fuelTankCapacity = 60;
    float fuelConsumption = 20;

    /// An empty tank stops the engine.
    bool stopEngine = true;

    /// From 0 to 1.
    float fuelTankFillAmount = 1;

private:
    void OnFirstFrame() override { _fuelTankCapacityDefault = fuelTankCapacity; }
    void OnFrame() override;

    float _fuelTankCapacityDefault = 60;
};

} // namespace vehicle
