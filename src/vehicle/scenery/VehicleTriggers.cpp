/*
 * Reacts to vehicles that drive into a trigger. The base class subscribes to the collider and
 * sifts its visitors, then hands the car to the derived class, which moves it or opens a panel. A
 * transport without a target does nothing.
 */
#include "vehicle/scenery/VehicleTriggers.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/services/Drovik.h"
#include "vehicle/ui/Drovik_UIManager.h"
#include "vehicle/ui/KitButton.h"

namespace vehicle {

void VehicleTrigger::OnCreate() {
    Object().Require<engine::Collider>().OnTriggerEnter.Subscribe(
        this, [this](const engine::Collider& visitor) {
            // The collider may belong to a child of the car, hence the search upwards. Each solid
            // collider that enters makes its own call.
            auto* car = visitor.Object().GetInParent<Drovik_CarController>();
            if (car != nullptr && !visitor.isTrigger) {
                OnVehicleEnter(*car);
            }
        });
}

void Drovik_Teleporter::OnVehicleEnter(Drovik_CarController& car) {
    if (spawnPoint) {
        Drovik::Transport(car, spawnPoint->Position(), spawnPoint->Rotation());
    }
}

void Drovik_TransportOnTrigger::OnVehicleEnter(Drovik_CarController& car) {
    if (transportToHere) {
        // With resetRotation off, the car is handed its own present rotation; the position comes
        // from the target either way.
        const engine::SceneObject& heading = resetRotation ? *transportToHere : car.Object();
        Drovik::Transport(car, transportToHere->Position(), heading.Rotation(), resetVelocity);
    }
}

void Drovik_CustomizationStation::OnVehicleEnter(Drovik_CarController& car) {
    if (&car != PlayerVehicle()) {
        return;
    }

    if (const Drovik_UIManager* manager = Drovik_UIManager::Instance()) {
        manager->OpenCustomization();
    } else {
        engine::LogError("Drovik_UIManager couldn't be found in the scene.");
    }
}

} // namespace vehicle
