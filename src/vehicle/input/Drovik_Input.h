#pragma once

#include <memory>

#include <boost/describe/class.hpp>

#include "engine/math/Curve.h"
#include "vehicle/Drovik_Component.h"
#include "vehicle/input/Drovik_Inputs.h"

namespace vehicle {

struct InputSpec {
    /// The share of the steering that is left, by km/h. It must stay above zero.
    engine::Curve steeringCurve = engine::Curve::Linear({{0, 1}, {100, 0.2F}, {200, 0.15F}});

    /// Allows less steering the more the tyres slide.
    bool steeringLimiter = true;

    /// Steers into a slide.
    bool counterSteering = true;
    float counterSteerFactor = 0.5F;

    /// Braking at a standstill engages reverse.
    bool autoReverse = true;
    bool inverseThrottleBrakeOnReverse = true;
    bool cutThrottleWhenShifting = true;

    /// A pulled handbrake stays pulled when the player loses control.
    bool applyHandBrakeOnDisable = true;
};
BOOST_DESCRIBE_STRUCT(InputSpec, (),
                      (steeringCurve, steeringLimiter, counterSteering, counterSteerFactor,
                       autoReverse, inverseThrottleBrakeOnReverse, cutThrottleWhenShifting,
                       applyHandBrakeOnDisable))

/// Turns the driver's record into the inputs that one vehicle applies. Steering is relative to the
/// road: 0 follows it, and 1 aims a full lock to the right of it (see IRoadHeading).
///
/// While this part is disabled the root still reads its fields, so a script can write them.
class Drovik_Input final : public Drovik_Component, public InputSpec {
public:
    explicit Drovik_Input(const InputSpec& spec = {}) : InputSpec(spec) {}

    /// Makes this vehicle read `newInputs` in place of the input manager's record, until it is
    /// reset or control changes hands.
    void OverrideInputs(std::shared_ptr<Drovik_Inputs> newInputs);
    void DisableOverrideInputs() { _overridePlayerInputs = false; }

    void ResetInputs();
    void Reload() override { ResetInputs(); }

    /// The degrees between two forward directions, negative when `b` points left of `a`.
    [[nodiscard]] static float CalculateAngleBetweenObjects(engine::Quat a, engine::Quat b);

    /// Skips automatic reverse, counter-steering and the other helps.
    bool overrideExternalInputs = false;

    float throttleInput = 0;
    float steerInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;
    float clutchInput = 0;
    float nosInput = 0;

    /// The steering as the driver gave it.
    float steerInputRaw = 0;

private:
    void Register(Drovik_CarController& root) override;
    void OnCreate() override;
    void OnFrame() override;

    void ChooseRecord();
    void ReadRecord();
    void SteerAlongRoad();

    void VehicleControlledInputs();
    void ReverseAutomatically();
    void CounterSteer();
    void LimitSteering();

    std::shared_ptr<Drovik_Inputs> _inputs = std::make_shared<Drovik_Inputs>();
    bool _overridePlayerInputs = false;
    bool _oldCanControl = false;
    bool _oldExternalControl = false;

    /// The last steering towards the road, in full locks.
    float _angle = 0;
};

} // namespace vehicle
