/*
 * Opening and closing share one switch, which works without a vehicle too; opening first
 * transports the vehicle to the pose it already has.
 */
#include "vehicle/ui/Drovik_UIManager.h"

#include "vehicle/Drovik_CarController.h"
#include "vehicle/services/Drovik.h"
#include "vehicle/ui/KitButton.h"

namespace vehicle {

void Drovik_UIManager::OpenCustomization() const {
    if (Drovik_CarController* car = PlayerVehicle()) {
        Drovik::Transport(*car, car->Object().Position(), car->Object().Rotation());
    }
    SetCustomizing(true);
}

void Drovik_UIManager::SetCustomizing(bool isCustomizing) const {
    if (Drovik_CarController* car = PlayerVehicle()) {
        car->SetCanControl(!isCustomizing);
    }

    dashboard->SetActive(!isCustomizing);
    customizationPanel->SetActive(isCustomizing);
    // Raised last, so listeners find the control and both panels already switched.
    OnCustomizingChanged.Invoke(isCustomizing);
}

} // namespace vehicle
