#pragma once

#include <boost/describe/class.hpp>

#include "vehicle/Drovik_Component.h"

namespace vehicle {

struct AeroDynamicsSpec {
    /// Newtons for each km/h.
    float downForce = 10;

    /// Each unit is 50 N from 180 km/h up.
    float airResistance = 10;

    /// Each unit is 15 N with the throttle closed.
    float wheelResistance = 10;

    /// The centre of mass keeps following its marker after the first frame.
    bool dynamicCOM = false;

    /// Sets the vehicle back on its wheels after autoResetTime seconds on its side or roof.
    bool autoReset = true;
    float autoResetTime = 3;
};
BOOST_DESCRIBE_STRUCT(AeroDynamicsSpec, (),
                      (downForce, airResistance, wheelResistance, dynamicCOM, autoReset,
                       autoResetTime))

/// The body's centre of mass, downforce and resistance, and its recovery from a roll-over.
class Drovik_AeroDynamics final : public Drovik_Component, public AeroDynamicsSpec {
public:
    explicit Drovik_AeroDynamics(const AeroDynamicsSpec& spec = {}) : AeroDynamicsSpec(spec) {}

    /// The child "COM" that marks the centre of mass, made when it is missing.
    [[nodiscard]] engine::SceneObject& COM();

    void Reload() override { _autoResetTimer = 0; }

private:
    void Register(Drovik_CarController& root) override;
    void OnFirstFrame() override { PlaceCenterOfMass(); }
    void OnPhysicsStep() override;

    void PlaceCenterOfMass();
    void AddForces();
    void CheckUpsideDown();

    engine::Handle<engine::SceneObject> _com;
    float _autoResetTimer = 0;
};

} // namespace vehicle
