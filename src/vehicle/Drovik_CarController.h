#pragma once

#include "engine/async/Task.h"
#include "vehicle/Drovik_MainComponent.h"
#include "vehicle/VehicleState.h"

namespace engine {
struct Collision;
}

namespace vehicle {

/// The root of a vehicle, beside its Rigidbody. The parts below it do the physics; the root gathers
/// the driver's inputs and publishes the parts' state. Disabling it freezes that state, and
/// enabling it starts again from zero.
class Drovik_CarController final : public Drovik_MainComponent, public VehicleState {
public:
    /// The player may drive.
    bool canControl = true;

    /// Something other than the player drives.
    bool externalControl = false;

    /// Keeps the settings' behaviour preset off this vehicle.
    bool ineffectiveBehavior = false;

    /// At once; Drovik_Engine::StartEngine is the start that takes a second.
    void StartEngine() { SetEngine(true); }
    void KillEngine() { SetEngine(false); }
    void SetEngine(bool state);

    void SetCanControl(bool state) { canControl = state; }
    [[nodiscard]] bool IsControllableByPlayer() const { return canControl && !externalControl; }

    [[nodiscard]] float AbsoluteSpeed() const { return std::abs(speed); }

    /// Whether every axle has a wheel on the ground.
    [[nodiscard]] bool IsGrounded() const;

    void ResetVehicle();

    engine::Event<> OnWheelDeflated;
    engine::Event<> OnWheelInflated;

    /// The parts read this frame's inputs, so the root runs first.
    [[nodiscard]] int ExecutionOrder() const override { return -10; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void CheckBehavior();
    engine::Task<> CheckBehaviorDelayed();
    void AnnounceCollision(const engine::Collision& collision);

    void PlayerInputs();
    void VehicleInputs();
    void MirrorLights();
    void Drivetrain();
    void DeriveSpeeds();
};

} // namespace vehicle
