/*
 * Offers game code static calls for handling vehicles and keeps no state of its own. Calls about
 * the player, moving and behaviour pass to the scene manager; control, engine and gears are set on
 * the vehicle itself; the mobile controller is written into the run's settings, and marks are left
 * to the skidmarks manager. SpawnJastel combines several of these steps for a new vehicle.
 */
#include "vehicle/services/Drovik.h"

#include "engine/assets/EnumNames.h"
#include "engine/log/Log.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/cameras/Drovik_Camera.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/marks/Drovik_SkidmarksManager.h"
#include "vehicle/services/Drovik_SceneManager.h"
#include "vehicle/services/Drovik_Settings.h"

namespace vehicle {

using engine::Quat;
using engine::Vec3;

Drovik_CarController& Drovik::SpawnJastel(const engine::Template& vehicleTemplate, Vec3 position,
                                          Quat rotation, bool registerAsPlayerVehicle,
                                          bool isControllable, bool isEngineRunning) {
    // The manager must be listening before the vehicle announces itself.
    Drovik_SceneManager& manager = Drovik_SceneManager::Instance();

    engine::SceneObject& object = engine::Instantiate(vehicleTemplate, position, rotation);
    // Covers a template whose top object is stored inactive.
    object.SetActive(true);

    auto& vehicle = object.Require<Drovik_CarController>();
    vehicle.SetCanControl(isControllable);
    // False does not keep the vehicle from becoming the player's when the manager's
    // registerLastVehicleAsPlayer is set: AddVehicle then picks it as soon as it announces itself.
    if (registerAsPlayerVehicle) {
        manager.RegisterPlayer(&vehicle);
    }
    vehicle.SetEngine(isEngineRunning);
    return vehicle;
}

// Changes only who the player's vehicle is; control and engine stay as they were, on this vehicle
// and on the previous one.
void Drovik::RegisterPlayerVehicle(Drovik_CarController& vehicle) {
    Drovik_SceneManager::Instance().RegisterPlayer(&vehicle);
}

void Drovik::RegisterPlayerVehicle(Drovik_CarController& vehicle, bool isControllable) {
    Drovik_SceneManager::Instance().RegisterPlayer(vehicle, isControllable);
}

void Drovik::RegisterPlayerVehicle(Drovik_CarController& vehicle, bool isControllable,
                                   bool engineState) {
    Drovik_SceneManager::Instance().RegisterPlayer(vehicle, isControllable, engineState);
}

void Drovik::DeRegisterPlayerVehicle() {
    Drovik_SceneManager::Instance().DeRegisterPlayer();
}

void Drovik::SetControl(Drovik_CarController& vehicle, bool isControllable) {
    vehicle.SetCanControl(isControllable);
}

void Drovik::SetExternalControl(Drovik_CarController& vehicle, bool isExternal) {
    vehicle.externalControl = isExternal;
}

void Drovik::SetEngine(Drovik_CarController& vehicle, bool engineState) {
    vehicle.SetEngine(engineState);
}

void Drovik::SetAutomaticGear(Drovik_CarController& vehicle, bool isAutomatic) {
    // The flag can reach only these two types; call the other overload for a specific
    // TransmissionType.
    SetAutomaticGear(vehicle, isAutomatic ? TransmissionType::Automatic : TransmissionType::Manual);
}

void Drovik::SetAutomaticGear(Drovik_CarController& vehicle, TransmissionType type) {
    // A vehicle without a gearbox is left as it is.
    if (Drovik_Gearbox* gearbox = vehicle.Gearbox()) {
        gearbox->transmissionType = type;
    }
}

void Drovik::SetMobileController(MobileController controller) {
    // Changes the run's copy of the settings, so the choice outlives the scene.
    Drovik_Settings::Instance().mobileController = controller;
    engine::LogInfo("Mobile Controller has been changed to {}", engine::EnumName(controller));
}

void Drovik::SetBehavior(int behaviorIndex) {
    // The index is stored unchecked. One that names no preset, such as -1, makes
    // SelectedBehaviorType return null. OnBehaviorChanged is not raised here, so vehicles already
    // enabled are not told.
    Drovik_SceneManager::SetBehavior(behaviorIndex);
    engine::LogInfo("Behavior has been changed to {}", behaviorIndex);
}

void Drovik::Transport(Vec3 position, Quat rotation) {
    Drovik_SceneManager::Instance().Transport(position, rotation);
}

void Drovik::Transport(Drovik_CarController& vehicle, Vec3 position, Quat rotation,
                       bool resetVelocity) {
    // Works on whichever vehicle is passed and leaves the player's registration alone.
    Drovik_SceneManager::Transport(vehicle, position, rotation, resetVelocity);
}

void Drovik::ChangeCamera() {
    if (const auto& camera = Drovik_SceneManager::Instance().activePlayerCamera) {
        camera->ChangeCamera();
    }
}

void Drovik::CleanSkidmarks() {
    Drovik_SkidmarksManager::Instance().CleanSkidmarks();
}

void Drovik::CleanSkidmarks(int index) {
    Drovik_SkidmarksManager::Instance().CleanSkidmarks(index);
}

} // namespace vehicle
