#pragma once

#include <optional>

#include "engine/audio/Audio.h"
#include "vehicle/Drovik_Component.h"
#include "vehicle/wheels/TyreCurve.h"

namespace engine {
class WheelCollider;
}

namespace vehicle {

class Drovik_Axle;
struct GroundMaterialFrictions;

/// Drives the physics wheel on the same object and keeps the visible wheel on it. Torques and cuts
/// are gathered from the axle and the aids, applied in the next physics step and then forgotten.
class Drovik_WheelCollider final : public Drovik_Component {
public:
    [[nodiscard]] engine::WheelCollider& WheelCollider() const;

    /// Whether the physics wheel is enabled. While it is not, all of the below is ignored.
    [[nodiscard]] bool IsRolling() const;

    // In N·m.
    void AddMotorTorque(float torque);
    void AddBrakeTorque(float torque);
    void AddHandbrakeTorque(float torque);

    // From 0 to 1. The traction cuts grow with the wheel's slip.
    void CutTractionESP(float cutTraction);
    void CutTractionTCS(float cutTraction);
    void CutBrakeABS(float cutBrake);

    /// The axle's angle in degrees; the wheel on the inside of the turn turns farther.
    void ApplySteering(float steering);

    // The tyre. The physics wheel's own curves are rewritten from these in every step.
    void SetFrictionCurvesForward(const TyreCurve& curve) { _tyre.forward = curve; }
    void SetFrictionCurvesSideways(const TyreCurve& curve) { _tyre.sideways = curve; }

    void Deflate();
    void Inflate();
    void Reload() override;

    /// Of the visible wheel, steered and leant, when it has rolled by `spin` degrees.
    [[nodiscard]] engine::Quat HubRotation(float spin) const;

    /// What the wheel stood on in the last step; the fallback ground while it is in the air.
    [[nodiscard]] const GroundMaterialFrictions& Ground() const;

    /// The visible wheel, with its origin at the hub. From the first frame on this is a pivot that
    /// holds it.
    engine::Handle<engine::SceneObject> wheelModel;
    engine::Handle<Drovik_Axle> connectedAxle;
    bool alignWheels = true;
    bool drawSkid = false;
    std::string mixerGroup = engine::Audio::MASTER;

    /// Of the tread, in metres.
    float width = 0.25F;

    // These only move the model: degrees, degrees, and metres towards the middle of the car.
    float camber = 0;
    float caster = 0;
    float offset = 0;

    float deflatedRadiusMultiplier = 0.8F;
    float deflatedStiffnessMultiplier = 0.5F;

    /// Gives up grip as the vehicle slides, within the four limits below.
    bool driftMode = false;
    float minForwardStiffnessForDrift = 0.75F;
    float maxForwardStiffnessForDrift = 1.25F;
    float minSidewaysStiffnessForDrift = 0.45F;
    float maxSidewaysStiffnessForDrift = 1;

    bool isGrounded = false;
    bool isSkidding = false;
    bool deflated = false;

    /// An index into the ground materials' frictions.
    int groundIndex = 0;

    // Smoothed. Forward slip is positive in forward wheelspin, sideways slip when sliding right.
    float wheelSlipAmountForward = 0;
    float wheelSlipAmountSideways = 0;

    /// From 0 to 1.
    float totalSlip = 0;

    /// How much the ground's push changed in the last step, in newtons.
    float bumpForce = 0;

    /// After the axles and the aids, so that what they ask for acts in the same step.
    [[nodiscard]] int ExecutionOrder() const override { return 1; }

private:
    /// What has been asked of the wheel since the last step.
    struct Demands {
        float motorTorque = 0;
        float brakeTorque = 0;
        float handbrakeInput = 0;
        float cutTractionESP = 0;
        float cutTractionTCS = 0;
        float cutBrakeABS = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    [[nodiscard]] bool IsLeft() const { return Object().LocalPosition().x < 0; }
    [[nodiscard]] float MotorTorqueAfterCuts() const;
    void FeelGround();
    void ApplyFriction();

    /// How far the slip is beyond what the ground holds; 0 while the vehicle stands.
    [[nodiscard]] float Skid();
    void LeaveMarks(float skid);
    void Screech(float skid);

    [[nodiscard]] Tyre DriftingTyre();

    mutable engine::Handle<engine::WheelCollider> _wheelCollider;
    engine::Handle<engine::AudioSource> _skidAudioSource;
    int _lastSkidmark = -1;
    Demands _demands;
    Tyre _tyre;
    std::optional<float> _inflatedRadius;
    float _wheelRotation = 0;
    float _oldForce = 0;

    /// How far the vehicle has got into a drift.
    float _sqrVel = 0;
};

} // namespace vehicle
