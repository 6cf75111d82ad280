#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vehicle {

class Drovik_Camera;
class Drovik_CarController;
class Terrain;
struct Drovik_Settings;

/// Knows the scene's vehicles and which of them is the player's.
class Drovik_SceneManager final : public engine::Component {
public:
    /// Made on first use; it ends with the scene.
    [[nodiscard]] static Drovik_SceneManager& Instance();

    void RegisterPlayer(Drovik_CarController* vehicle);
    void RegisterPlayer(Drovik_CarController& vehicle, bool isControllable);
    void RegisterPlayer(Drovik_CarController& vehicle, bool isControllable, bool engineState);

    /// Also takes the player's control of the vehicle away.
    void DeRegisterPlayer();

    /// Selects a behaviour preset, and switches presets on.
    static void SetBehavior(int index);

    /// Moves the player's vehicle, if there is one, and stops it.
    void Transport(engine::Vec3 position, engine::Quat rotation) const;
    static void Transport(Drovik_CarController& vehicle, engine::Vec3 position,
                          engine::Quat rotation, bool resetVelocity = true);

    /// Those that the scene had at the manager's first frame.
    [[nodiscard]] const std::vector<engine::Handle<Terrain>>& Terrains() const { return _terrains; }

    engine::Handle<Drovik_CarController> activePlayerVehicle;
    engine::Handle<Drovik_Camera> activePlayerCamera;

    /// Those whose root is enabled.
    std::vector<engine::Handle<Drovik_CarController>> allVehicles;

    /// Every vehicle that appears becomes the player's.
    bool registerLastVehicleAsPlayer = false;

    /// From the first frame on: whether work may be handed to other threads.
    bool mutlithreadingSupported = false;

    /// Before the vehicles, which announce themselves when they are enabled.
    [[nodiscard]] int ExecutionOrder() const override { return -20; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void OpenTelemetry();

    /// The physics step, the frame rate and the like, which last for the rest of the run.
    static void ApplyRunSettings(const Drovik_Settings& settings);

    void AddVehicle(Drovik_CarController& vehicle);
    void RemoveVehicle(Drovik_CarController& vehicle);

    engine::Handle<Drovik_CarController> _lastActivePlayerVehicle;
    std::vector<engine::Handle<Terrain>> _terrains;
};

} // namespace vehicle
