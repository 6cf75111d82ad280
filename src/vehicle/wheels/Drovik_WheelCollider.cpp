/*
 * Gathers torque, brake and cut requests for one wheel, turns them into the physics wheel's
 * torques and friction once per physics step, then clears them. The order within that step
 * matters: the motor cuts read the slip smoothed in the step before, then the ground is felt, and
 * friction and skid use the ground index and slip just found. The skid amount feeds both the marks
 * on the ground and the screech. Separately, each frame poses the visible wheel from the physics
 * wheel's hub position and speed.
 */
#include "vehicle/wheels/Drovik_WheelCollider.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/audio/Drovik_AudioSource.h"
#include "vehicle/marks/Drovik_SkidmarksManager.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/wheels/Drovik_Axle.h"
#include "vehicle/wheels/Drovik_GroundMaterials.h"

namespace vehicle {

using engine::Clamp;
using engine::Clamp01;
using engine::Lerp;
using engine::Time;

namespace {

// The Ackermann split: multiples of the axle's angle.
constexpr float INNER_WHEEL_STEERING = 1.15299F;
// At an axle angle of 30 degrees the inner wheel turns about 34.6 and the outer about 27.6.
constexpr float OUTER_WHEEL_STEERING = 0.92107F;

// A handbrake torque of 500 counts as half input, which costs a tenth of the sideways grip.
constexpr float FULL_HANDBRAKE_TORQUE = 1000;
constexpr float HANDBRAKE_GRIP_LOSS = 0.2F;
constexpr float MIN_TCS_SLIP = 0.05F;
constexpr float MIN_REVERSE_TORQUE = 1;
constexpr float SLIP_SMOOTHING_RATE = 10;
constexpr float SIDEWAYS_SLIP_WEIGHT = 3;
constexpr float BLOWOUT_ACCELERATION = 25;
// One turn a minute is 360 degrees in 60 seconds.
constexpr float DEGREES_PER_SECOND_PER_RPM = 6;

/// In m/s.
constexpr float MIN_SKID_SPEED = 0.1F;
constexpr float SKID_MIN_DISTANCE = 5;
constexpr float SKID_MAX_DISTANCE = 50;
constexpr float SKID_PITCH_DROP = 0.2F;

// A body of 1500 kg gives each wheel a mass of 60 kg.
constexpr float BODY_MASS_IN_WHEELS = 25;
constexpr float SUBSTEP_SPEED_THRESHOLD = 5;
constexpr int SUBSTEPS_WHEN_SLOW = 9;
constexpr int SUBSTEPS_WHEN_FAST = 6;

/// The square of the sideways speed, in m/s, that counts as a full drift.
constexpr float FULL_DRIFT_SQUARED_SPEED = 50;
constexpr float DRIFT_SMOOTHING_RATE = 5;

engine::WheelFrictionCurve Stiffened(const TyreCurve& curve, float stiffness) {
    return {curve.extremumSlip, curve.extremumValue, curve.asymptoteSlip, curve.asymptoteValue,
            stiffness};
}

// Moves only the grip values; the slips at which they apply stay put. Each value is clamped on its
// own.
void ShiftGrip(TyreCurve& curve, float atExtremum, float atAsymptote, float low, float high) {
    curve.extremumValue = Clamp(curve.extremumValue + atExtremum, low, high);
    curve.asymptoteValue = Clamp(curve.asymptoteValue + atAsymptote, low, high);
}

} // namespace

// Looks the physics wheel up on first use and keeps the handle, which is mutable so that const
// methods can fill it.
engine::WheelCollider& Drovik_WheelCollider::WheelCollider() const {
    if (!_wheelCollider) {
        _wheelCollider = Object().Require<engine::WheelCollider>();
    }
    return *_wheelCollider;
}

bool Drovik_WheelCollider::IsRolling() const {
    return WheelCollider().IsEnabled();
}

void Drovik_WheelCollider::AddMotorTorque(float torque) {
    _demands.motorTorque += torque;
}

void Drovik_WheelCollider::AddBrakeTorque(float torque) {
    _demands.brakeTorque += torque;
}

void Drovik_WheelCollider::AddHandbrakeTorque(float torque) {
    _demands.brakeTorque += torque;
    // The same torque also brakes in full above; this share only weakens the sideways grip in
    // ApplyFriction. A single call adds at most 1.
    _demands.handbrakeInput += Clamp01(torque / FULL_HANDBRAKE_TORQUE);
}

// Unlike the torques, the three cuts overwrite: the last call before the physics step wins.
void Drovik_WheelCollider::CutTractionESP(float cutTraction) {
    _demands.cutTractionESP = cutTraction;
}

void Drovik_WheelCollider::CutTractionTCS(float cutTraction) {
    _demands.cutTractionTCS = cutTraction;
}

void Drovik_WheelCollider::CutBrakeABS(float cutBrake) {
    _demands.cutBrakeABS = cutBrake;
}

void Drovik_WheelCollider::ApplySteering(float steering) {
    if (IsRolling()) {
        // Negative steering turns left, so the left wheel is then the inner one. At 0 the choice
        // has no effect, as the angle is 0 either way.
        const bool isInner = IsLeft() == (steering < 0);
        WheelCollider().steerAngle =
            steering * (isInner ? INNER_WHEEL_STEERING : OUTER_WHEEL_STEERING);
    }
}

void Drovik_WheelCollider::Deflate() {
    engine::LogInfo("deflate");
    if (!IsRolling() || deflated) {
        return;
    }

    deflated = true;
    // The radius is recorded at the first puncture only, so later ones start from the same full
    // size: 0.35 m becomes 0.28 m with the default multiplier, however often the tyre bursts.
    _inflatedRadius = _inflatedRadius.value_or(WheelCollider().radius);
    WheelCollider().radius = *_inflatedRadius * deflatedRadiusMultiplier;

    // The sign is random, so the car may be pulled to either side. The push acts at the wheel, off
    // the body's centre, and so can turn the car too.
    const float jolt = BLOWOUT_ACCELERATION * engine::Random().Range(-1.0F, 1.0F);
    CarController().Rigid().AddForceAtPosition(Object().Right() * jolt, Object().Position(),
                                               engine::ForceMode::Acceleration);
    CarController().OnWheelDeflated.Invoke();
}

void Drovik_WheelCollider::Inflate() {
    engine::LogInfo("Inflate");
    if (!IsRolling() || !deflated) {
        return;
    }

    deflated = false;
    WheelCollider().radius = _inflatedRadius.value_or(WheelCollider().radius);
    CarController().OnWheelInflated.Invoke();
}

// Forgets pending demands and the slip history. A puncture and the recorded radius are left as
// they are.
void Drovik_WheelCollider::Reload() {
    _demands = {};
    _wheelRotation = 0;
    _oldForce = 0;
    _lastSkidmark = Drovik_Skidmarks::NO_MARK;
    bumpForce = 0;
    wheelSlipAmountForward = 0;
    wheelSlipAmountSideways = 0;
    totalSlip = 0;
}

engine::Quat Drovik_WheelCollider::HubRotation(float spin) const {
    const float side = IsLeft() ? -1 : 1;
    const engine::Quat lean =
        engine::AngleAxis(side * caster, engine::RIGHT) * engine::Euler(0, 0, side * camber);
    // Read from right to left: the wheel spins and steers first, then leans, then takes the
    // object's rotation. Steering and spin therefore turn about the leaning axes. The lean is
    // mirrored by side, so one camber value suits both wheels of an axle.
    return Object().Rotation() * lean * engine::Euler(spin, WheelCollider().steerAngle, 0);
}

const GroundMaterialFrictions& Drovik_WheelCollider::Ground() const {
    // The checked access throws if the index is outside the list, so the list needs at least its
    // fallback entry.
    return Drovik_GroundMaterials::Instance().frictions.at(groundIndex);
}

void Drovik_WheelCollider::OnCreate() {
    Drovik_Component::OnCreate();

    if (!wheelModel) {
        engine::LogError("Wheel model is not selected for {}. Disabling this wheelcollider.",
                         Name());
        // OnFirstFrame dereferences the model unchecked, so a wheel without one has to be switched
        // off here.
        SetEnabled(false);
    }
}

void Drovik_WheelCollider::OnEnable() {
    Drovik_Component::OnEnable();

    if (Drovik_Settings::Instance().useFixedWheelColliders) {
        WheelCollider().mass = CarController().Rigid().Mass() / BODY_MASS_IN_WHEELS;
        WheelCollider().ConfigureVehicleSubsteps(SUBSTEP_SPEED_THRESHOLD, SUBSTEPS_WHEN_SLOW,
                                                 SUBSTEPS_WHEN_FAST);
    }
}

void Drovik_WheelCollider::OnFirstFrame() {
    // The pivot takes the wheel's pose, so that the model may be mirrored or turned within it.
    engine::SceneObject& pivot = engine::SceneObject::Create("Pivot_" + wheelModel->Name());
    pivot.SetLayer(wheelModel->GetLayer());
    pivot.SetPose(wheelModel->Position(), Object().Rotation());
    // The model's parent has to be read before the model moves under the pivot, or the pivot would
    // become its own parent.
    pivot.SetParent(wheelModel->Parent());

    wheelModel->SetParent(&pivot);
    // From here on OnFrame poses the pivot, and the model's own pose within it is not written
    // again.
    wheelModel = pivot;
}

void Drovik_WheelCollider::OnFrame() {
    if (!alignWheels || !wheelModel) {
        return;
    }

    // Hides the model while the physics wheel is off, and shows it again once it is back on.
    wheelModel->SetActive(IsRolling());
    if (!IsRolling()) {
        return;
    }

    const engine::WheelCollider& wheel = WheelCollider();
    // At 600 rpm and a frame of 0.02 s the wheel turns by 72 degrees.
    const float spin = wheel.Rpm() * DEGREES_PER_SECOND_PER_RPM * Time::Delta();
    // Wrapping keeps the angle small, so that it does not lose precision on a long drive.
    _wheelRotation = engine::Repeat(_wheelRotation + spin, 360);

    const float side = IsLeft() ? -1 : 1;
    // For a left wheel the side is -1, so a positive offset moves the model right; for a right
    // wheel it moves left.
    wheelModel->SetPose(wheel.HubPosition() - Object().Right() * (side * offset),
                        HubRotation(_wheelRotation));
}

void Drovik_WheelCollider::OnPhysicsStep() {
    if (IsRolling()) {
        const float brakeTorque = _demands.brakeTorque * (1 - Clamp01(_demands.cutBrakeABS));
        // This reads the smoothed slips before FeelGround updates them.
        WheelCollider().motorTorque = MotorTorqueAfterCuts();
        WheelCollider().brakeTorque = std::max(brakeTorque, 0.0F);

        FeelGround();
        ApplyFriction();
    }
    // Cleared only after ApplyFriction has read the handbrake input, and also while the wheel is
    // off, so that old requests do not act when it comes back on.
    _demands = {};

    // Runs for a wheel that is off as well: its skid is 0, which ends the marks and the sound.
    const float skid = Skid();
    LeaveMarks(skid);
    Screech(skid);
}

void Drovik_WheelCollider::OnDisable() {
    // The sound loops, so it has to be stopped explicitly.
    Screech(0);
}

float Drovik_WheelCollider::MotorTorqueAfterCuts() const {
    float torque = _demands.motorTorque;

    if (_demands.cutTractionESP != 0) {
        const float cut = _demands.cutTractionESP * std::abs(wheelSlipAmountSideways);
        // Any ESP cut also drops reverse torque to 0. A cut of 0.5 at a sideways slip of 0.4 takes
        // off 20 percent.
        torque = std::max(torque, 0.0F) * (1 - Clamp01(cut));
    }

    const float slip = std::abs(wheelSlipAmountForward);
    if (_demands.cutTractionTCS != 0 && slip > MIN_TCS_SLIP) {
        const bool isAlongSpin = (torque >= 0) == (WheelCollider().Rpm() >= 0);
        // Torque that works against the wheel's present spin is dropped whole. Otherwise a cut of
        // 0.8 at a slip of 0.5 leaves 60 percent.
        torque *= isAlongSpin ? 1 - Clamp01(slip * _demands.cutTractionTCS) : 0;
    }

    // The test looks at the torque asked for, not the one left after the cuts: a demand of -300
    // may shrink to -0.4 and still pass, while a demand of -0.5 becomes 0.
    return _demands.motorTorque <= -MIN_REVERSE_TORQUE ? torque : std::max(torque, 0.0F);
}

void Drovik_WheelCollider::FeelGround() {
    const auto& contact = WheelCollider().GroundHit();
    // In the air a default hit stands in, so the code below needs no second path.
    const engine::WheelHit hit = contact.value_or(engine::WheelHit{});

    const int formerGround = groundIndex;
    isGrounded = contact.has_value();
    groundIndex = hit.collider ? Drovik_GroundMaterials::Instance().IndexAt(hit.collider->material,
                                                                            Object().Position())
                               : 0;
    if (groundIndex != formerGround) {
        // Each ground numbers its own marks.
        _lastSkidmark = Drovik_Skidmarks::NO_MARK;
    }

    // With a step of 0.02 s the blend is 0.2: a slip that jumps from 0 to 1 reads 0.2, then 0.36.
    const float blend = SLIP_SMOOTHING_RATE * Time::PhysicsStep();
    // A forward slip of 0.1 with a sideways slip of 0.2 counts as 0.7.
    const float slip =
        std::abs(hit.forwardSlip) + std::abs(SIDEWAYS_SLIP_WEIGHT * hit.sidewaysSlip);
    wheelSlipAmountForward = Lerp(wheelSlipAmountForward, hit.forwardSlip, blend);
    wheelSlipAmountSideways = Lerp(wheelSlipAmountSideways, hit.sidewaysSlip, blend);
    totalSlip = Clamp01(Lerp(totalSlip, slip, blend));
    // Compares with the limit of the ground found above, so the index must be updated first.
    isSkidding = totalSlip >= Ground().slip;

    bumpForce = hit.force - _oldForce;
    _oldForce = hit.force;
}

void Drovik_WheelCollider::ApplyFriction() {
    const GroundMaterialFrictions& ground = Ground();
    const float pressure = deflated ? deflatedStiffnessMultiplier : 1;
    const float helped = connectedAxle ? connectedAxle->tractionHelpedSidewaysStiffness : 1;
    const float handbraked = 1 - _demands.handbrakeInput * HANDBRAKE_GRIP_LOSS;
    const Tyre tyre = driftMode ? DriftingTyre() : _tyre;

    engine::WheelCollider& wheel = WheelCollider();
    wheel.forwardFriction = Stiffened(tyre.forward, ground.forwardStiffness * pressure);
    // Handbrake and axle help act on sideways grip only, a puncture on both. Full handbrake on a
    // flat tyre leaves 0.8 * 0.5 = 0.4 of the ground's stiffness at the default multipliers.
    wheel.sidewaysFriction =
        Stiffened(tyre.sideways, ground.sidewaysStiffness * handbraked * helped * pressure);
    wheel.wheelDampingRate = ground.damp;
}

float Drovik_WheelCollider::Skid() {
    // The skidding flag keeps its last value while the wheel is off, hence the second check.
    const bool slides = isSkidding && IsRolling() &&
                        glm::length(CarController().Rigid().Velocity()) > MIN_SKID_SPEED;
    // A total slip of 0.6 on ground that holds 0.25 gives 0.35.
    return slides ? totalSlip - Ground().slip : 0;
}

void Drovik_WheelCollider::LeaveMarks(float skid) {
    const auto& hit = WheelCollider().GroundHit();
    if (!drawSkid || skid <= 0 || !hit) {
        // Breaks the chain, so that the next slide does not join up with this one.
        _lastSkidmark = Drovik_Skidmarks::NO_MARK;
        return;
    }

    // The contact is a step old by the time that it is drawn.
    const engine::Vec3 point =
        hit->point + CarController().Rigid().Velocity() * Time::PhysicsStep();
    _lastSkidmark = Drovik_SkidmarksManager::Instance().AddSkidMark(point, hit->normal, skid, width,
                                                                    _lastSkidmark, groundIndex);
}

void Drovik_WheelCollider::Screech(float skid) {
    // The screech starts afresh with every slide.
    if (skid <= 0) {
        // The source is created by the first slide, so there may be none yet.
        if (_skidAudioSource) {
            _skidAudioSource->Stop();
        }
        return;
    }

    if (!_skidAudioSource) {
        _skidAudioSource = Drovik_AudioSource::NewAudioSource(
            CarController().Object(), {.audioMixer = mixerGroup,
                                       .audioName = "Skid Sound AudioSource",
                                       .minDistance = SKID_MIN_DISTANCE,
                                       .maxDistance = SKID_MAX_DISTANCE,
                                       .loop = true});
    }

    const float volume = Ground().volume * skid;
    // The pitch stays between 0.8 and 1; a volume of 0.5 gives 0.9.
    _skidAudioSource->pitch = 1 - SKID_PITCH_DROP * Clamp01(volume);
    Drovik_AudioSource::Sustain(*_skidAudioSource, Ground().groundSound, volume);
}

// Advances the smoothed drift amount on each call, so it must run once per physics step. The
// stored tyre is copied and stays unchanged.
Tyre Drovik_WheelCollider::DriftingTyre() {
    const Drovik_CarController& car = CarController();
    const float slide = car.Object().InverseTransformDirection(car.Rigid().Velocity()).x;
    // Sliding sideways at 5 m/s aims for 25 / 50 = 0.5.
    _sqrVel = Lerp(_sqrVel, slide * slide / FULL_DRIFT_SQUARED_SPEED,
                   DRIFT_SMOOTHING_RATE * Time::PhysicsStep());
    _sqrVel += std::max(wheelSlipAmountForward, 0.0F) / 2;

    Tyre tyre = _tyre;
    if (Object().LocalPosition().z < 0) {
        // Wheels behind the car's origin lose peak grip but gain grip beyond it. With a drift of
        // 0.2, the default curve's 1 and 0.5 become 0.8 and 0.7, and the lower limit lifts the
        // latter to 0.75.
        ShiftGrip(tyre.forward, -_sqrVel, _sqrVel, minForwardStiffnessForDrift,
                  maxForwardStiffnessForDrift);
    } else {
        // Front wheels lose twice the amount on both values, with half the lower limit: the same
        // drift gives 0.6 and 0.375.
        ShiftGrip(tyre.forward, -2 * _sqrVel, -2 * _sqrVel, minForwardStiffnessForDrift / 2,
                  maxForwardStiffnessForDrift);
    }
    ShiftGrip(tyre.sideways, -_sqrVel, -_sqrVel, minSidewaysStiffnessForDrift,
              maxSidewaysStiffnessForDrift);
    return tyre;
}

} // namespace vehicle
