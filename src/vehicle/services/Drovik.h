#pragma once

#include "engine/scene/Template.h"
#include "vehicle/drivetrain/DrivetrainModes.h"
#include "vehicle/services/MobileController.h"

namespace vehicle {

class Drovik_CarController;

/// The kit's front door: what a game does with vehicles, without knowing their parts.
class Drovik {
public:
    /// Makes a vehicle from a template whose top object carries a Drovik_CarController. A running
    /// engine runs at once, with no cranking.
    static Drovik_CarController& SpawnJastel(const engine::Template& vehicleTemplate,
                                             engine::Vec3 position, engine::Quat rotation,
                                             bool registerAsPlayerVehicle, bool isControllable,
                                             bool isEngineRunning);

    static void RegisterPlayerVehicle(Drovik_CarController& vehicle);
    static void RegisterPlayerVehicle(Drovik_CarController& vehicle, bool isControllable);
    static void RegisterPlayerVehicle(Drovik_CarController& vehicle, bool isControllable,
                                      bool engineState);
    static void DeRegisterPlayerVehicle();

    static void SetControl(Drovik_CarController& vehicle, bool isControllable);
    static void SetExternalControl(Drovik_CarController& vehicle, bool isExternal);
    static void SetEngine(Drovik_CarController& vehicle, bool engineState);
    static void SetAutomaticGear(Drovik_CarController& vehicle, bool isAutomatic);
    static void SetAutomaticGear(Drovik_CarController& vehicle, TransmissionType type);

    static void SetMobileController(MobileController controller);

    /// A vehicle takes the preset the next time that it is enabled.
    static void SetBehavior(int behaviorIndex);

    /// Moves the player's vehicle, if there is one.
    static void Transport(engine::Vec3 position, engine::Quat rotation);
    static void Transport(Drovik_CarController& vehicle, engine::Vec3 position,
                          engine::Quat rotation, bool resetVelocity = true);

    /// Switches the kit's camera, if the scene has one, to its next view.
    static void ChangeCamera();

    /// Wipes the marks off every ground, or off the ground material with that index.
    static void CleanSkidmarks();
    static void CleanSkidmarks(int index);
};

} // namespace vehicle
