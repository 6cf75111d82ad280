#pragma once

#include "engine/scene/Component.h"

namespace vehicle {

class Drovik_CarController;

/// Acts on each vehicle whose solid collider enters the trigger on the same object.
class VehicleTrigger : public engine::Component {
private:
    void OnCreate() override;
    virtual void OnVehicleEnter(Drovik_CarController& car) = 0;
};

/// Sets a vehicle down, standing still, at another place.
class Drovik_Teleporter final : public VehicleTrigger {
public:
    engine::Handle<engine::SceneObject> spawnPoint;

private:
    void OnVehicleEnter(Drovik_CarController& car) override;
};

/// A teleporter that can let the vehicle keep its speed and its heading.
class Drovik_TransportOnTrigger final : public VehicleTrigger {
public:
    engine::Handle<engine::SceneObject> transportToHere;
    bool resetVelocity = true;
    bool resetRotation = true;

private:
    void OnVehicleEnter(Drovik_CarController& car) override;
};

/// Opens the customization panel for the player's vehicle.
class Drovik_CustomizationStation final : public VehicleTrigger {
private:
    void OnVehicleEnter(Drovik_CarController& car) override;
};

} // namespace vehicle
