/*
 * Tracks the scene's enabled vehicles and the player's one, and applies the run-wide settings when
 * it is created. Vehicles enter and leave the list through the spawned and destroyed events, so
 * the subscriptions in OnCreate must come before the first vehicle is enabled. Registering a
 * player only stores a handle; OnFrame later compares it with the last one announced and raises
 * the change events. Terrains and thread support are settled at the first frame and are not valid
 * earlier.
 */
#include "vehicle/services/Drovik_SceneManager.h"

#include <system_error>
#include <thread>

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/input/Drovik_InputActions.h"
#include "vehicle/services/Drovik_Events.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"
#include "vehicle/wheels/Terrain.h"

namespace vehicle {

using engine::Quat;
using engine::Vec3;

namespace {

// Finds out by trying: std::thread throws std::system_error when no thread can be started. The
// join is required, because destroying a thread that is still joinable ends the program.
bool CanRunThreads() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        engine::LogWarning(
            "Multithreading is disabled on this platform, async can't be used with "
            "it. Regular methods will be used.");
        return false;
    }
}

} // namespace

Drovik_SceneManager& Drovik_SceneManager::Instance() {
    return engine::FindOrCreateInstance<Drovik_SceneManager>();
}

// Null is accepted and leaves the scene without a player. Listeners hear of a new vehicle from
// OnFrame, not from this call.
void Drovik_SceneManager::RegisterPlayer(Drovik_CarController* vehicle) {
    activePlayerVehicle = vehicle;
}

void Drovik_SceneManager::RegisterPlayer(Drovik_CarController& vehicle, bool isControllable) {
    RegisterPlayer(&vehicle);
    vehicle.SetCanControl(isControllable);
}

void Drovik_SceneManager::RegisterPlayer(Drovik_CarController& vehicle, bool isControllable,
                                         bool engineState) {
    RegisterPlayer(vehicle, isControllable);
    vehicle.SetEngine(engineState);
}

void Drovik_SceneManager::DeRegisterPlayer() {
    // Control has to go first, while the handle still leads to the vehicle.
    if (activePlayerVehicle) {
        activePlayerVehicle->SetCanControl(false);
    }
    activePlayerVehicle = nullptr;
}

void Drovik_SceneManager::SetBehavior(int index) {
    Drovik_Settings& settings = Drovik_Settings::Instance();
    // Without this flag SelectedBehaviorType returns null whatever the index is.
    settings.overrideBehavior = true;
    settings.behaviorSelectedIndex = index;
}

void Drovik_SceneManager::Transport(Vec3 position, Quat rotation) const {
    if (activePlayerVehicle) {
        Transport(*activePlayerVehicle, position, rotation);
    }
}

void Drovik_SceneManager::Transport(Drovik_CarController& vehicle, Vec3 position, Quat rotation,
                                    bool resetVelocity) {
    if (resetVelocity) {
        vehicle.Rigid().SetVelocity({0, 0, 0});
        vehicle.Rigid().SetAngularVelocity({0, 0, 0});
    }
    // With resetVelocity false the body keeps its speed and spin through the move.
    vehicle.Object().SetPose(position, rotation);

    // Done even when the velocity is kept, so that drive torque set before the move does not act
    // at the new place.
    for (const auto& wheel : vehicle.AllWheelColliders()) {
        wheel->WheelCollider().motorTorque = 0;
    }
}

void Drovik_SceneManager::OnCreate() {
    Drovik_Events& events = Drovik_Events::Instance();
    events.OnDrovikSpawned.Subscribe(this, &Drovik_SceneManager::AddVehicle);
    events.OnDrovikDestroyed.Subscribe(this, &Drovik_SceneManager::RemoveVehicle);

    const Drovik_Settings& settings = Drovik_Settings::Instance();
    if (settings.useTelemetry) {
        OpenTelemetry();
    }
    ApplyRunSettings(settings);
    if (settings.autoSaveLoadInputRebind) {
        Drovik_RebindSaveLoad::Load();
    }
}

void Drovik_SceneManager::OpenTelemetry() {
    if (const engine::Template* window =
            engine::FindTemplate(Drovik_Settings::TELEMETRY_TEMPLATE)) {
        engine::Instantiate(*window);
    } else {
        engine::LogWarning("There is no telemetry window, {}, to open",
                           Drovik_Settings::TELEMETRY_TEMPLATE);
    }
}

void Drovik_SceneManager::ApplyRunSettings(const Drovik_Settings& settings) {
    if (settings.overrideFixedTimeStep) {
        engine::Time::SetPhysicsStep(settings.fixedTimeStep);
    }
    if (settings.overrideFPS) {
        engine::Time::SetTargetFrameRate(settings.maxFPS);
    }
    // Only a request to turn syncing off gets the warning, as it is the one that cannot be met.
    if (settings.overrideAutoSyncTransforms && !settings.autoSyncTransforms) {
        engine::LogWarning(
            "Physics queries always see colliders where they stand now, so "
            "autoSyncTransforms stays on");
    }
}

void Drovik_SceneManager::OnFirstFrame() {
    const std::vector<Terrain*> terrains = engine::FindComponents<Terrain>();
    _terrains.assign(terrains.begin(), terrains.end());

    // The setting is tested first, so no trial thread starts when multithreading is turned off.
    mutlithreadingSupported = Drovik_Settings::Instance().multithreading && CanRunThreads();
}

void Drovik_SceneManager::OnFrame() {
    // Compares once a frame, so only the latest choice counts: going from A to B to C between two
    // frames announces C alone. Having no player raises nothing and leaves the last announced
    // vehicle remembered, so A, none, A is silent as well.
    if (!activePlayerVehicle || activePlayerVehicle == _lastActivePlayerVehicle) {
        return;
    }

    // Stored before the events, so a listener that registers another vehicle has that one
    // announced on the next frame.
    _lastActivePlayerVehicle = activePlayerVehicle;
    Drovik_Events::Instance().OnVehicleChanged.Invoke();
    Drovik_Events::Instance().OnVehicleChangedToVehicle.Invoke(*_lastActivePlayerVehicle);
}

void Drovik_SceneManager::AddVehicle(Drovik_CarController& vehicle) {
    // Keeps a vehicle that is enabled again from being listed twice; it moves to the end instead.
    RemoveVehicle(vehicle);
    allVehicles.emplace_back(vehicle);

    if (registerLastVehicleAsPlayer) {
        RegisterPlayer(&vehicle);
    }
}

void Drovik_SceneManager::RemoveVehicle(Drovik_CarController& vehicle) {
    // Does nothing for a vehicle that is not listed, which AddVehicle relies on.
    std::erase(allVehicles, &vehicle);
}

} // namespace vehicle
